#pragma once
// Files, the clipboard and the desktop: backup copies before a data file is overwritten,
// file-name repair, free disk space, the program's built-in resources, blocks of data on the
// clipboard, opening documents and web maps, and what the system says about itself.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <cstdint>
#include <functional>

class TStream;
class TMemoryStream;
class QMimeData;

namespace UNI {

// Copies an existing data file to its backup before the caller overwrites it: the extension
// becomes ".bak", or in the tilde style gets "~" after its dot (".prj" gives ".~prj", a name
// without extension gets ".~"). An empty file is not copied, so an older backup stays.
// A failure is reported; with abortOnError the operation then ends with the silent abort.
void ZalohujSoubor(const QString &fileName, bool abortOnError, bool tildeStyle);
QString JmenoZalohy(const QString &fileName, bool tildeStyle);
// A non-empty file takes the name with ".bak" (an older one is deleted first); an empty
// file is deleted.
void PrejmenujNaBak(const QString &fileName);
// Saves a file so that a failure never spoils the one already saved: the content goes to
// the file's name with ".~tmp" appended and reaches the disk, a non-empty old file is copied to
// its ".bak" (unless that is the file's own name; a failed copy is shown and the save goes on)
// and moved to its name with ".~tmp-orig" appended until the new file has taken its name, and
// is then deleted. Any other failure removes the temporary file, puts the old file back and
// raises ExHortana: the file always holds either its complete old or its complete new bytes.
// Without backup no ".bak" copy is made (recovery copies need none).
void NahradSouborBezpecne(const QString &fileName, const std::function<void(TStream &)> &write, bool backup = true);

// The file operations of the safe replace, one virtual step each, so that a test can make any
// single step fail. Every step raises ExHortana when it fails.
class tSouboroveOperace {
public:
    virtual ~tSouboroveOperace() = default;
    // Creates the file, lets the writer fill it and makes sure the bytes are on the disk.
    virtual void Zapis(const QString &fileName, const std::function<void(TStream &)> &write);
    // Copies a file over the target (an older target is deleted first), synced to the disk.
    virtual void Kopiruj(const QString &from, const QString &to);
    // Renames a file; an existing target is replaced in one step.
    virtual void Prejmenuj(const QString &from, const QString &to);
    // Keeps a file's bytes under a second name while the file keeps its own (a hard link, or
    // a rename where the file system has no links).
    virtual void Odloz(const QString &from, const QString &to);
    virtual void Smaz(const QString &fileName);
};
// Installs the operations the safe replace uses (none restores the real ones) and returns
// the previous ones. The caller keeps ownership.
tSouboroveOperace *NastavSouboroveOperace(tSouboroveOperace *operace);
// \ / ? < > | become "_", ":" becomes "-", "*" becomes ".", a double quote an apostrophe.
QString OpravNazevSouboru(const QString &text);
// Every character no file name may hold on any system the files travel to becomes "_".
QString NahradNeplatneZnaky(const QString &text);
// Registers a file type for the desktop: a shared-mime-info entry and a .desktop file under
// dataHome (the user's data folder when empty), unless a type with that extension is known
// already. The icon and program are paths. Raises ExHortana when a file cannot be written.
// Returns whether it registered anything.
bool ZaregistrujPriponu(const QString &extension, const QString &typeName, const QString &description,
                        const QString &icon, const QString &program, const QString &dataHome = {});
// The bytes available to the user on the file system of the path; 0 when it cannot tell.
int64_t VolneMistoNaDisku(const QString &path);
// Appends the built-in resource of that name (":/name") to the stream at its position.
// Raises ExHortana when there is no such resource.
void NactiResource(const QString &name, TMemoryStream &stream);
// Hands a document, folder or web address to the desktop's default application, or starts
// a program with parameters in a folder. Returns whether it started.
bool SpustProgram(const QString &file, const QStringList &parameters = {}, const QString &folder = {});
// Hands a document to the program the desktop opens its kind with (xdg-open) and waits a
// moment for the answer. False when nothing took it: no opener, no program for the kind,
// or the opener failed; the caller then tells the user where the document lies.
bool OtevriDokument(const QString &soubor);

// The clipboard; a format is one of the program's MIME types ("application/x-hortana-...").
// Writing replaces what the clipboard held.
void ZapisDoSchranky(const QString &format, const void *data, int64_t size);
void ZapisStreamDoSchranky(const QString &format, TMemoryStream &stream);
// False when the clipboard holds nothing of the format (the stream is then untouched);
// otherwise writes the whole block into the stream and rewinds it to 0.
bool NactiZeSchranky(const QString &format, TStream &stream);
// Several formats placed on the clipboard at once: they are collected and the clipboard
// receives them together when the object ends.
class tZapisDoSchranky {
public:
    tZapisDoSchranky();
    ~tZapisDoSchranky();
    tZapisDoSchranky(const tZapisDoSchranky &) = delete;
    tZapisDoSchranky &operator=(const tZapisDoSchranky &) = delete;
    void Pridej(const QString &format, const QByteArray &data);
    void PridejText(const QString &text);

private:
    QMimeData *fData;
};

// Web maps at a GPS position; the coordinates always carry a decimal point.
QUrl AdresaPoziceNaMape(double latitude, double longitude);
QUrl AdresaPoziceNaMape2(double latitude, double longitude);
void ZobrazPoziciNaMape(double latitude, double longitude);
void ZobrazPoziciNaMape2(double latitude, double longitude);

// The user's full name as the account gives it (its first comment field), else the account's
// login name; $USER or $LOGNAME only when the account cannot be looked up.
QString JmenoUzivatele();

// The operating system's version as major, minor and build (the kernel's on Linux).
void DejVerziSystemu(int &major, int &minor, int &build);
// True when the computer runs on battery; a state the system cannot report counts as mains.
bool NapajeniZBaterie();
bool NapajeniZBaterie(const QString &powerSupplyFolder);

} // namespace UNI
