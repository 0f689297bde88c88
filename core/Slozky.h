#pragma once
// The folders of the run, fixed once at start-up by the shell and read by the whole
// program. Every folder text ends with "/"; an empty text means the folder is not set.
#include <QString>

inline QString SlozkaProgramu;         // the executable's folder
inline QString SlozkaTemp;             // the system's temporary folder
inline QString SlozkaSpolecnychDat;    // shared data of all users, subfolder "HTW-K"
inline QString SlozkaUzivatele;        // the user's own data, subfolder "HTW-K"
inline QString SlozkaUzivateleMistni;  // the user's data of this machine, subfolder "HTW-K"
inline QString SlozkaDokumentu;        // the user's documents
inline QString SlozkaKonfigurace;      // given by the switch -C, else empty
inline QString SlozkaTextur;           // built-in textures, plant drawings, hatch patterns
inline QString SlozkaDat;              // the user's data files (databank, notes, caches, log)
inline QString SlozkaAutoSave;         // autosave copies
inline QString SlozkaProjektu;         // projects: first folder of the open and save dialogs
