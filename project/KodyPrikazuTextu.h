#pragma once
// The command that makes a text listing the plants of the selection. Its code belongs with
// the others in KodyPrikazu.h; it stands here alone so that adding it does not touch a header
// that most of the program includes.
#include "project/KodyPrikazu.h"

inline constexpr tKodPrikazu pkPrvekTextSeznamRostlin = tKodPrikazu(2066);  // placed at the plants
