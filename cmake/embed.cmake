# Turns the files listed in assets/manifest.txt into data inside the engine
# library. The manifest lists the registrations in order, one per line:
#   <registered name><TAB><file under assets/>
# A name may appear twice (the first registration wins at run time); each
# distinct file is embedded once. The assembler's .incbin keeps this fast, and
# OBJECT_DEPENDS makes a changed asset rebuild the object. A line whose file is
# missing is left out with one warning for all of them, so a checkout where
# some assets are not generated yet still builds (it registers fewer files).
set(ZALVORA_MANIFEST ${CMAKE_SOURCE_DIR}/assets/manifest.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZALVORA_MANIFEST})

set(_asm "${CMAKE_BINARY_DIR}/generated/embedded_assets.S")
set(_cpp "${CMAKE_BINARY_DIR}/generated/embedded_assets.cpp")
set(_asm_text "    .section .rodata\n")
set(_decl_text "")
set(_table_text "")
set(_deps "")
set(_files "")
set(_missing "")

if(EXISTS ${ZALVORA_MANIFEST})
  file(STRINGS ${ZALVORA_MANIFEST} _lines ENCODING UTF-8)
  foreach(_line IN LISTS _lines)
    if(_line MATCHES "^#" OR _line STREQUAL "")
      continue()
    endif()
    string(REPLACE "\t" ";" _parts "${_line}")
    list(GET _parts 0 _name)
    list(GET _parts 1 _file)
    if(NOT EXISTS "${CMAKE_SOURCE_DIR}/assets/${_file}")
      list(APPEND _missing "${_file}")
      # Watch the folder, so the file is picked up once it is generated.
      get_filename_component(_dir "${CMAKE_SOURCE_DIR}/assets/${_file}" DIRECTORY)
      if(NOT EXISTS "${_dir}")
        set(_dir "${CMAKE_SOURCE_DIR}/assets")
      endif()
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_dir}")
      continue()
    endif()
    list(FIND _files "${_file}" _index)
    if(_index EQUAL -1)
      list(LENGTH _files _index)
      list(APPEND _files "${_file}")
      list(APPEND _deps "${CMAKE_SOURCE_DIR}/assets/${_file}")
      string(APPEND _asm_text
        "    .global zv_asset_${_index}\n    .global zv_asset_${_index}_end\n"
        "    .balign 16\nzv_asset_${_index}:\n    .incbin \"${CMAKE_SOURCE_DIR}/assets/${_file}\"\n"
        "zv_asset_${_index}_end:\n")
      string(APPEND _decl_text
        "extern const unsigned char zv_asset_${_index}[];\nextern const unsigned char zv_asset_${_index}_end[];\n")
    endif()
    string(REPLACE "\\" "\\\\" _cname "${_name}")
    string(APPEND _table_text
      "    {\"${_cname}\", zv_asset_${_index}, zv_asset_${_index}_end},\n")
  endforeach()
endif()
if(_missing)
  list(REMOVE_DUPLICATES _missing)
  list(LENGTH _missing _missing_count)
  list(SUBLIST _missing 0 5 _missing_some)
  string(REPLACE ";" ", " _missing_some "${_missing_some}")
  message(WARNING "assets/manifest.txt: ${_missing_count} files are missing and not embedded "
                  "(${_missing_some}...); run tools/assetgen/generate.sh")
endif()
string(APPEND _asm_text "    .section .note.GNU-stack,\"\",@progbits\n")

file(CONFIGURE OUTPUT ${_asm} CONTENT "${_asm_text}" @ONLY)
file(CONFIGURE OUTPUT ${_cpp} CONTENT "// Generated from assets/manifest.txt by cmake/embed.cmake.
#include \"platform/platform.h\"

extern \"C\" {
${_decl_text}}

namespace {
struct EmbeddedEntry {
  const char* name;
  const unsigned char* begin;
  const unsigned char* end;
};
const EmbeddedEntry kEmbedded[] = {
${_table_text}    {nullptr, nullptr, nullptr}};
}  // namespace

int BuiltinFileRegistrationTotal() { return static_cast<int>(sizeof(kEmbedded) / sizeof(kEmbedded[0])) - 1; }

void RegisterBuiltinFiles() {
  for (const EmbeddedEntry* e = kEmbedded; e->name; ++e)
    RegisterEmbeddedFile(e->name, e->begin, static_cast<size_t>(e->end - e->begin));
}
" @ONLY)

set_source_files_properties(${_asm} PROPERTIES OBJECT_DEPENDS "${_deps}")
set(ZALVORA_EMBED_SOURCES ${_asm} ${_cpp})
