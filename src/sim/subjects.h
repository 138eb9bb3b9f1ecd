// What the two halves of a scripted character's frame share.
#pragma once

#include "core/records.h"

// One character's frame.
struct SubjectTurn {
  int oldX = 0;  // position at the start of the frame, truncated
  int oldY = 0;
  bool landed = false;  // a wall stopped its vertical move this frame
};

// Contact with the hero by ToHero (subject_contact.cpp).
void MeetHero(SbType& s, const SubjectTurn& turn);
// The behaviour by AI: the speeds for the next frame's move.
void ActSubjectAi(SbType& s, const SubjectTurn& turn);
