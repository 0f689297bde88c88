#pragma once
// The read version: the combined version of the tagged file being read, held in one
// process-wide value that every record reader consults to know which fields are stored.
// Data without a header (undo copies, the clipboard, memory copies) is read at the
// program's own version.
#include <cstdint>

class TStream;

// Version and sub-version of the files with plan element records, and their combined value.
constexpr uint16_t kVerzeProgramu = 627;
// Sub-version 1 of 627: the seesaw keeps its colour in its record. Sub-version 2: a perspective
// view keeps the side ratio of the window it was saved from.
constexpr uint8_t kPodverzeProgramu = 2;
constexpr int32_t kAktualniVerze = 6272;
// Strings on a stream are UTF-16 from this combined version on, Windows-1250 bytes before it.
constexpr int32_t kVerzeUnicode = 4900;

// The combined version: the plain version up to and including 330.0, ten times the version
// plus the sub-version from 330.1 on.
constexpr int32_t KombinovanaVerze(uint16_t verze, uint8_t podverze) {
    if (verze < 330 || (verze == 330 && podverze == 0)) return verze;
    return int32_t(verze) * 10 + podverze;
}

// The combined version the records now being written follow. Data without a header is
// written at the program's own version; a project file is written at 627.0, the version every
// reader of the 627 format takes, unless it holds what only a later sub-version keeps
// (tVerzeZapisu): then at the lowest sub-version that keeps all of it.
int32_t WriteVersion();

// Held for the whole of a project file's write: sets the sub-version of 627 the records follow
// and puts the program's own version back when the write ends. A record that has something
// to keep which the sub-version cannot carry writes what it can and says so (Vyzaduj), so
// that the writer can write the file again at the later sub-version.
class tVerzeZapisu {
public:
    explicit tVerzeZapisu(uint8_t podverze);
    ~tVerzeZapisu();
    tVerzeZapisu(const tVerzeZapisu &) = delete;
    tVerzeZapisu &operator=(const tVerzeZapisu &) = delete;
    // Called by a record: the combined version that keeps all of it.
    static void Vyzaduj(int32_t verze);
    // The highest version a record asked for during this write (its own when none asked).
    int32_t Vyzadovano() const;

private:
    int32_t fPredchozi;
};

// Stores the combined version of a stored version and sub-version as the read version.
int32_t SetReadVersion(uint16_t verze, uint8_t podverze);
int32_t ReadVersion();
// Whether the data now being read holds its strings as Windows-1250 bytes.
bool ReadsAnsiStrings();

// The 10-byte header of the program's own data files: three letters and 0x1A, the version,
// the sub-version and three zero bytes.
constexpr int kDelkaHlavicky = 10;

// The header with the program's own version for the tag, for files with plan element records.
void ZapisHlavicku(TStream &s, const char tag[3]);

struct tHlavicka {
    bool Platna = false;     // the four tag bytes matched
    uint16_t Verze = 0;
    uint8_t Podverze = 0;
};
// Reads the 10 header bytes and compares the four tag bytes with the tag and 0x1A.
// A stream too short for the header gives an invalid header.
tHlavicka NactiHlavicku(TStream &s, const char tag[3]);

// Held for the whole of a tagged read: takes the stored version as the read version when the
// tag matches, and puts the program's own version back when the read ends, however it ends.
class tCteniVerze {
public:
    tCteniVerze() = default;
    ~tCteniVerze();
    tCteniVerze(const tCteniVerze &) = delete;
    tCteniVerze &operator=(const tCteniVerze &) = delete;
    // Reads and checks the header; on a match sets the read version and returns true.
    bool Zacni(TStream &s, const char tag[3]);
};
