// The platform layer: display, images, drawing, audio, input, files and the
// runtime services the game is written against. This is the only interface
// the game sees; SDL and the decoders stay behind it (src/platform/*.cpp).
//
// Conventions shared by every operation here:
//  - strings are byte strings: one byte is one character (Latin-1);
//  - a null image, sound, channel or stream is accepted everywhere and does
//    nothing (or measures 0);
//  - codes, buttons and cells out of range read 0 and draw nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------
// Ordered lists with the walk rules the game relies on.
//
// A walk survives changes made during it: an element removed before the walk
// reaches it is skipped, the element being visited may be removed, elements
// appended during the walk are visited in their turn except one appended
// while the walk stands at the last element, and emptying the list ends the
// walk. Modelled as a doubly linked list with a sentinel whose removed nodes
// keep their forward link; the walk fetches the next node before it visits
// the current one. Nodes are shared so a walk's next node stays valid.
// Elements are held by shared ownership: a record removed while it is being
// visited stays alive until the visit returns.
// ---------------------------------------------------------------------------
template <typename T>
class TList {
  struct Node {
    std::shared_ptr<T> value;  // null once removed (or for the sentinel)
    std::shared_ptr<Node> next;
    std::weak_ptr<Node> prev;
    // Removed nodes keep their forward links, so a walk can hold a long chain
    // of them (a list emptied during a walk); release it in a loop rather
    // than one nested destructor per node.
    ~Node() {
      std::shared_ptr<Node> n = std::move(next);
      while (n && n.use_count() == 1) n = std::move(n->next);
    }
  };

 public:
  using Ptr = std::shared_ptr<T>;

  TList() : head_(std::make_shared<Node>()) {
    head_->next = head_;
    head_->prev = head_;
  }
  ~TList() {
    Clear();
    head_->next.reset();
  }
  TList(const TList&) = delete;
  TList& operator=(const TList&) = delete;

  void Append(Ptr v) {
    if (!v) return;
    auto n = std::make_shared<Node>();
    n->value = std::move(v);
    auto last = head_->prev.lock();
    n->prev = last;
    n->next = head_;
    last->next = n;
    head_->prev = n;
    ++count_;
  }

  // Removes the first node holding v; returns whether one was found.
  bool Remove(const T* v) {
    for (auto n = head_->next; n != head_; n = n->next) {
      if (n->value.get() == v) {
        Unlink(n);
        return true;
      }
    }
    return false;
  }
  bool Remove(const Ptr& v) { return Remove(v.get()); }
  // Removes every record the test holds for, in one walk (Remove searches
  // from the front each time). Returns how many went.
  template <class Test>
  int RemoveIf(Test&& test) {
    int removed = 0;
    for (auto n = head_->next; n != head_;) {
      auto next = n->next;
      if (n->value && test(*n->value)) {
        Unlink(n);
        ++removed;
      }
      n = std::move(next);
    }
    return removed;
  }

  void Clear() {
    while (head_->next != head_) Unlink(head_->next);
  }

  int Count() const { return count_; }
  bool IsEmpty() const { return count_ == 0; }
  Ptr First() const { return head_->next == head_ ? nullptr : head_->next->value; }
  Ptr Last() const {
    auto l = head_->prev.lock();
    return l == head_ ? nullptr : l->value;
  }
  // The first live record the test holds for, walked without taking a
  // reference to each: only for scans whose test never changes the list.
  template <class Test>
  T* FindIf(Test&& test) const {
    for (Node* n = head_->next.get(); n && n != head_.get(); n = n->next.get())
      if (n->value && test(*n->value)) return n->value.get();
    return nullptr;
  }
  // Every live record in order, walked the same way: only for walks whose
  // visitor never adds or removes records.
  template <class Visitor>
  void Visit(Visitor&& visit) const {
    for (Node* n = head_->next.get(); n && n != head_.get(); n = n->next.get())
      if (n->value) visit(*n->value);
  }
  bool Contains(const T* v) const {
    for (auto n = head_->next; n != head_; n = n->next)
      if (n->value.get() == v) return true;
    return false;
  }

  class iterator {
   public:
    iterator(std::shared_ptr<Node> head, std::shared_ptr<Node> at) : head_(std::move(head)) {
      cur_ = Skip(std::move(at));
      if (cur_ != head_) {
        value_ = cur_->value;
        next_ = cur_->next;
      }
    }
    const Ptr& operator*() const { return value_; }
    iterator& operator++() {
      cur_ = Skip(std::move(next_));  // next_ is set again below
      if (cur_ != head_) {
        value_ = cur_->value;
        next_ = cur_->next;
      } else {
        value_.reset();
        next_.reset();
      }
      return *this;
    }
    bool operator!=(const iterator& o) const { return cur_ != o.cur_; }
    bool operator==(const iterator& o) const { return cur_ == o.cur_; }

   private:
    std::shared_ptr<Node> Skip(std::shared_ptr<Node> n) const {
      while (n && n != head_ && !n->value) n = n->next;
      return n ? n : head_;
    }
    std::shared_ptr<Node> head_, cur_, next_;
    Ptr value_;  // keeps the visited record alive during its visit
  };

  iterator begin() const { return iterator(head_, head_->next); }
  iterator end() const { return iterator(head_, head_); }

 private:
  void Unlink(std::shared_ptr<Node> n) {  // by value: the caller's slot may be relinked
    auto p = n->prev.lock();
    auto s = n->next;
    if (p) p->next = s;
    if (s) s->prev = p;
    n->value.reset();  // the node keeps its forward link for walks standing on it
    --count_;
  }

  std::shared_ptr<Node> head_;
  int count_ = 0;
};

// ---------------------------------------------------------------------------
// Embedded files
// ---------------------------------------------------------------------------
// Adds a built-in file unless the name is present. Returns 1 when added and 0
// when the name was already there (the new data is then ignored).
int RegisterEmbeddedFile(const std::string& name, const void* data, size_t size);
// Looks a registered name up exactly; returns false when it is not there.
bool FindEmbeddedFile(const std::string& name, const uint8_t** data, size_t* size);
int EmbeddedFileCount();          // distinct names
int EmbeddedRegistrationCount();  // calls of RegisterEmbeddedFile, accepted or not
// True when path starts with "incbin::" in any letter case; rest receives the name.
bool IsIncbinPath(const std::string& path, std::string* rest = nullptr);

// ---------------------------------------------------------------------------
// Files and streams
// ---------------------------------------------------------------------------
struct TStream;  // a file on disk or a read-only block of memory
using TStreamPtr = std::shared_ptr<TStream>;

// Translates a game path ("\" separators) to a disk path, matching each
// component without regard to letter case when the path does not exist as
// written. "incbin::" paths are returned unchanged.
std::string ResolvePath(const std::string& path);
// Drops the walks ResolvePath keeps for paths that needed case matching
// (loading a world or a level does; so does any change through this layer).
void ForgetResolvedPaths();

TStreamPtr OpenFileRead(const std::string& path);         // disk or "incbin::"; null on failure
TStreamPtr OpenFileWrite(const std::string& path);        // create or truncate; null on failure
TStreamPtr OpenFileStream(const std::string& path);       // read and write, created when missing;
                                                          // "incbin::" opens read-only
TStreamPtr OpenMemoryStream(std::vector<uint8_t> bytes);  // read-only
void CloseFileStream(TStreamPtr& s);                      // flushes and releases; s becomes null

int ReadU8(const TStreamPtr& s);       // 0 at the end
int32_t ReadI32(const TStreamPtr& s);  // little-endian; 0 when short
int64_t ReadI64(const TStreamPtr& s);
void WriteU8(const TStreamPtr& s, int v);
void WriteI32(const TStreamPtr& s, int32_t v);
void WriteI64(const TStreamPtr& s, int64_t v);
// Reads one line: LF, a 0 byte or the end ends it, CR is dropped. Returns the
// empty string at the end of the stream and never fails.
std::string ReadTextLine(const TStreamPtr& s);
std::string ReadByteString(const TStreamPtr& s, int length);         // up to length bytes
void WriteByteString(const TStreamPtr& s, const std::string& text);  // the bytes only
bool StreamAtEnd(const TStreamPtr& s);
int64_t StreamLength(const TStreamPtr& s);
int64_t StreamPos(const TStreamPtr& s);
bool StreamSeek(const TStreamPtr& s, int64_t pos);
size_t StreamRead(const TStreamPtr& s, void* buf, size_t n);  // raw bytes; returns count read
size_t StreamWrite(const TStreamPtr& s, const void* buf, size_t n);
bool StreamFlush(const TStreamPtr& s);  // false when the data did not reach the file

// Reads a whole file (disk or "incbin::") into memory; false when it cannot.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>* out);
// Writes bytes to a new file beside path, flushes it and renames it over path.
bool WriteFileAtomic(const std::string& path, const void* data, size_t size);
// Removes the temporary files of WriteFileAtomic that a program killed
// before its rename left in the folder: only its own name pattern, only
// plain files of that folder (no link followed, nothing below it), only
// those whose writing process is gone. Returns how many went.
int RemoveStaleWriteFiles(const std::string& folder);
// The moments of a WriteFileAtomic after which a killed program leaves a
// different state behind: the temporary file made, its bytes on the disk,
// the rename done. A test hook called at each (nullptr removes it).
enum { WRITE_STAGE_CREATED = 1, WRITE_STAGE_SYNCED = 2, WRITE_STAGE_RENAMED = 3 };
void SetWriteStageHookForTest(void (*hook)(int stage));

int PathKind(const std::string& path);  // 0 missing, 1 file, 2 folder
struct TDirectory;
using TDirectoryPtr = std::shared_ptr<TDirectory>;
TDirectoryPtr OpenDirectory(const std::string& path);  // null when it is no folder
// "" at the end; "." and ".." first, then the names in byte order.
std::string NextDirEntry(const TDirectoryPtr& d);
void CloseDirectory(TDirectoryPtr& d);
bool MakeDirectory(const std::string& path);  // with its parents; true when it exists after
bool CopyDirectory(const std::string& from, const std::string& to);  // recursive
bool DeleteDirectory(const std::string& path);  // recursive; links are removed, not followed
bool DeleteFile(const std::string& path);
bool RenameFile(const std::string& from, const std::string& to);
std::string CurrentDirectory();
bool ChangeDirectory(const std::string& path);
std::string ExecutableDirectory();

// ---------------------------------------------------------------------------
// Strings and numbers (byte strings; positions are 1-based)
// ---------------------------------------------------------------------------
std::string Mid(const std::string& s, int start, int length = -1);  // -1: to the end
std::string Left(const std::string& s, int n);
std::string Right(const std::string& s, int n);
int Instr(const std::string& s, const std::string& find, int start = 1);  // 0 when absent
std::string Replace(const std::string& s, const std::string& find, const std::string& with);
std::string Upper(const std::string& s);
std::string Lower(const std::string& s);
std::string Trim(const std::string& s);
// Text to number: leading blanks, a sign, "$" hexadecimal or "%" binary; reads
// up to the first character that is not part of the number; no number gives 0;
// overflow saturates; "inf" and "nan" give 0.
int32_t TextToInt(const std::string& s);
int64_t TextToLong(const std::string& s);
double TextToFloat(const std::string& s);
// The same without "$" and "%": script value tokens, where "$10" reads 0.
double TextToReal(const std::string& s);
std::string IntToText(int64_t v);
std::string FloatToText(double v);  // the runtime's own way of printing a real

// ---------------------------------------------------------------------------
// Maths (degrees) and random numbers
// ---------------------------------------------------------------------------
double SinDeg(double deg);
double CosDeg(double deg);
double TanDeg(double deg);
double ATan2Deg(double sineSide, double cosineSide);  // sine-side value first
double ASinDeg(double v);
double ACosDeg(double v);
double SqrtReal(double v);
double CeilReal(double v);
double FloorReal(double v);
double AbsReal(double v);
int AbsInt(int v);
int NegInt(int v);         // -v, the most negative value giving the most positive
double SgnReal(double v);  // -1, 0 or 1
int SgnInt(int v);
double RealMod(double a, double b);  // sign of the dividend; b == 0 gives 0
// Real to integer: truncation toward zero, saturating at the 32-bit limits,
// NaN giving 0. Every real-to-integer conversion of the game goes through it,
// in the inner loops of collision too, so it lives here to be inlined.
inline int32_t Int(double v) {
  if (v != v) return 0;  // NaN
  if (v >= 2147483647.0) return INT32_MAX;
  if (v <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(v);  // truncates toward zero
}
void SeedRandom(int64_t seed);
double RandomReal(double a, double b);  // min(a,b) + |b-a| * u, u in [0, 1)
int RandomInt(int a, int b);            // both ends included, in either order
// Replaces the source of u in [0, 1) (tests); pass nullptr to restore.
void SetRandomSourceForTest(std::function<double()> source);

// ---------------------------------------------------------------------------
// Runtime and process
// ---------------------------------------------------------------------------
int32_t TimeMs();      // ms since start + 1,000,000 (virtual in the headless runner)
void SleepMs(int ms);  // does not advance the virtual clock
void CollectGarbage();
void PrintLine(const std::string& text);  // standard output, and reported as "print"
[[noreturn]] void RaiseRuntimeError(const std::string& text);  // stderr, exit -1
[[noreturn]] void ExitProgram(int code);
std::string GetEnv(const std::string& name);        // "" when unset
bool ShellOpen(const std::string& url);             // http(s) only, through xdg-open, no shell
void NoticeBox(const std::string& text, int flag);  // flag 1 warning, 0 information
int AskConfirm(const std::string& text, int flag);  // OK 1, Cancel 0

// ---------------------------------------------------------------------------
// Display
// ---------------------------------------------------------------------------
enum { Direct3D7Renderer = 1, SoftwareRenderer = 2 };
void PlatformInit();  // display, audio, input and file services; idempotent
void PlatformShutdown();
void SetWindowTitle(const std::string& title);
std::string WindowTitle();
void SelectGraphicsDriver(int driver);
// Closes any open display first. depth 0 opens a window, otherwise desktop
// full screen with the canvas letterboxed. Returns false when it cannot open.
bool OpenDisplay(int width, int height, int depth, int hertz, int flags);
void CloseDisplay();
bool DisplayIsOpen();
bool DisplayModeExists(int width, int height, int depth, int hertz);
int DisplayWidth();
int DisplayHeight();
bool DisplayIsFullScreen();
void SetWindowStyle();  // caption, close and minimise; not resizable
// How the display draws. Forced: the render-driver hint (SDL_RENDER_DRIVER)
// names one. Otherwise software when the options ask for it, when there is no
// graphics device, or when OpenGL would run on a software rasterizer (its
// renderer string names llvmpipe, softpipe or swrast): SDL's software renderer
// is much cheaper than rasterizing in software through OpenGL. glRenderer ""
// means not known yet (accelerated until it is).
enum { RENDER_ACCELERATED = 0, RENDER_SOFTWARE = 1, RENDER_FORCED = 2 };
int ChooseRenderer(const std::string& forcedDriver, int optionDriver, bool graphicsDevice,
                   const std::string& glRenderer);
// The line printed at start-up about the renderer in use ("" before a display opened).
std::string RendererDescription();
void FlipFrame(int sync);  // -1 paced to 60 Hz, 1 waits for the refresh, 0 at once
void ClearScreen();
// The canvas as 8-bit RGBA rows, top to bottom (tests and the runner).
bool ReadCanvas(std::vector<uint8_t>* rgba, int* width, int* height);
bool SaveCanvasPng(const std::string& path);

// ---------------------------------------------------------------------------
// Images
// ---------------------------------------------------------------------------
struct TImage;
using TImagePtr = std::shared_ptr<TImage>;
enum { IMAGE_DEFAULT = -1, IMAGE_MIPMAPPED = 7 };
void SetTransparentColor(int r, int g, int b);
void SetAutoCentreHandles(bool on);
TImagePtr LoadImageFile(const std::string& path, int flags = IMAGE_DEFAULT);
TImagePtr DecodeImage(std::vector<uint8_t> bytes, int flags = IMAGE_DEFAULT);  // from memory
// Cuts count cells of w x h row by row from the top left, starting at cell first.
TImagePtr LoadImageCells(const std::string& path, int w, int h, int first, int count,
                         int flags = IMAGE_DEFAULT);
void SetImageAnchor(const TImagePtr& image, float x, float y);
float ImageAnchorX(const TImagePtr& image);
float ImageAnchorY(const TImagePtr& image);
int ImageCellWidth(const TImagePtr& image);
int ImageCellHeight(const TImagePtr& image);
int ImageCellCount(const TImagePtr& image);
// Pixel of a cell as RGBA after masking (collision and tests); 0 outside.
uint32_t ImagePixel(const TImagePtr& image, int cell, int x, int y);

// ---------------------------------------------------------------------------
// Drawing (into the canvas)
// ---------------------------------------------------------------------------
enum { BLEND_MASK = 1, BLEND_SOLID = 2, BLEND_ALPHA = 3 };
void SetColorRGB(int r, int g, int b);
void GetColorRGB(int* r, int* g, int* b);
void SetDrawAlpha(double alpha);
double GetDrawAlpha();
void SetBlendMode(int mode);
int GetBlendMode();
void SetDrawRotation(double degrees);
double GetDrawRotation();
void SetDrawScale(double sx, double sy);
void GetDrawScale(double* sx, double* sy);
void DrawImageCell(const TImagePtr& image, double x, double y, int cell = 0);
void DrawImageStretched(const TImagePtr& image, double x, double y, double w, double h,
                        int cell = 0);
void DrawImageTiled(const TImagePtr& image, double x, double y, int cell = 0);
void FillRect(double x, double y, double w, double h);  // colour, alpha, blend, scale

// ---------------------------------------------------------------------------
// Audio
// ---------------------------------------------------------------------------
struct TSound;
struct TChannel;
using TSoundPtr = std::shared_ptr<TSound>;
using TChannelPtr = std::shared_ptr<TChannel>;
TSoundPtr LoadSoundFile(const std::string& path, bool loop);         // Ogg Vorbis; null on failure
TSoundPtr DecodeSound(const std::vector<uint8_t>& file, bool loop);  // the same from memory
TChannelPtr StartSound(const TSoundPtr& sound);                      // a new channel every call
void ChannelStop(const TChannelPtr& ch);
void ChannelPause(const TChannelPtr& ch);
void ChannelResume(const TChannelPtr& ch);
void ChannelSetVolume(const TChannelPtr& ch, double volume);  // 0..1
bool ChannelPlaying(const TChannelPtr& ch);                   // started, not stopped, not finished
bool ChannelPaused(const TChannelPtr& ch);
double ChannelVolume(const TChannelPtr& ch);
bool AudioDeviceOpen();                        // false when running silent
int SoundSampleCount(const TSoundPtr& sound);  // decoded frames (tests)

// ---------------------------------------------------------------------------
// Input (Windows virtual-key codes; buttons 1 left, 2 right, 3 middle)
// ---------------------------------------------------------------------------
enum {
  VK_BACK = 8,
  VK_TAB = 9,
  VK_RETURN = 13,
  VK_SHIFT = 16,
  VK_CONTROL = 17,
  VK_MENU = 18,
  VK_ESCAPE = 27,
  VK_SPACE = 32,
  VK_LEFT = 37,
  VK_UP = 38,
  VK_RIGHT = 39,
  VK_DOWN = 40,
  VK_DELETE = 46,
  VK_LSHIFT = 160,
  VK_RSHIFT = 161,
  VK_LCONTROL = 162,
  VK_RCONTROL = 163,
  VK_LMENU = 164,
  VK_RMENU = 165
};
void PollEvents();          // drains the system's event queue (FlipFrame calls it too)
int KeyPressCount(int vk);  // presses since the last query; the query resets it
bool IsKeyDown(int vk);
int NextTypedChar();  // 0 when none; Backspace 8, Enter 13; codes 32..255 otherwise
int MousePosX();      // canvas pixels
int MousePosY();
int MousePressCount(int button);
bool IsMouseDown(int button);
void ClearKeys();
void ClearMouse();
void SetMousePos(int x, int y);
void ShowPointer();
void HidePointer();
bool PointerVisible();
bool IsAppSuspended();
bool CloseRequested();  // consumed when read
// SIGTERM, SIGINT and SIGHUP (a logout, a shutdown, Ctrl+C) ask the game to
// quit without a question. The handler only sets a flag; the event pump and
// the frame loop act on it. PlatformInit catches them unless headless.
void CatchQuitSignals();
bool QuitSignalled();  // stays true once a signal came

// ---------------------------------------------------------------------------
// Seams for the headless runner and the tests
// ---------------------------------------------------------------------------
struct PlatformHooks {
  // Called by FlipFrame after the frame is presented, with the frame count.
  std::function<void(int64_t frame)> onFrame;
  // Called for each reported event ("sfx coin", "mode title", "notice TEXT"...).
  std::function<void(const std::string& event)> onEvent;
  // Answers a message box in place of the system (headless); returns 1 OK, 0 Cancel.
  std::function<int(const std::string& text, int flag)> onMessageBox;
  // Called at the timing marks of the game ("draw": the frame's drawing
  // starts; "logo-begin"/"logo-end": the logo show's waiting; "startup-end").
  std::function<void(const char* mark)> onTiming;
};
PlatformHooks& Hooks();
void ReportEvent(const std::string& event);
void MarkTiming(const char* mark);  // calls Hooks().onTiming when set
// Headless mode: dummy drivers, software renderer, virtual clock, no system
// message boxes. Must be chosen before PlatformInit.
void SetHeadless(bool on);
bool IsHeadless();
int64_t FrameCount();
// Virtual clock control (headless and tests).
void SetVirtualClock(bool on);
void AdvanceVirtualClock(int ms);
// Injected input, as if the system had reported it.
void InjectKey(int vk, bool down);
void InjectMouseButton(int button, bool down);
// Pointer positions are kept within kPointerLimit pixels of the window.
constexpr int kPointerLimit = 1000000;
void InjectMouseMove(int x, int y);  // window pixels
void InjectTypedChar(int code);
void InjectClose();
void InjectSuspend(bool suspended);
// Audio opens no device at the next PlatformInit, as on a machine without
// sound (tests of the silent fallback).
void SetAudioDisabledForTest(bool disabled);
// Every later OpenDisplay fails, as on a machine without a usable display
// (tests of the start-up's failure path).
void SetDisplayDisabledForTest(bool disabled);
