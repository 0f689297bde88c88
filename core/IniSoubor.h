#pragma once
// A small ini-file reader and writer: "[section]" lines and "key=value" lines, section
// and key names compared without regard to letter case, the file's order kept on writing.
// Lines beginning with ";" or "#" are comments. Values are taken as written after the
// first "=", blanks trimmed and one pair of enclosing double quotes removed.
#include <QString>
#include <QStringList>
#include <vector>

class tIniSoubor {
public:
    tIniSoubor() = default;
    // Reads a file (UTF-8, a byte-order mark allowed; a file that is no valid UTF-8 is read
    // as Windows-1250, the code page older tools wrote it in). Raises ExHortana when it exists
    // but cannot be read; a missing file gives an empty ini and returns false.
    bool Nacti(const QString &fileName);
    void NactiZTextu(const QString &text);
    // Writes the whole ini to a file (through a temporary file that then takes its name).
    void Uloz(const QString &fileName) const;
    QString Text() const;

    bool SectionExists(const QString &section) const;
    bool ValueExists(const QString &section, const QString &key) const;
    QString ReadString(const QString &section, const QString &key, const QString &def = {}) const;
    // A decimal integer (a leading "$" or "0x" gives hexadecimal); anything else gives def.
    int ReadInteger(const QString &section, const QString &key, int def = 0) const;
    // True for a non-zero integer, false for 0; a value that is no integer gives def.
    bool ReadBool(const QString &section, const QString &key, bool def = false) const;
    QStringList ReadSection(const QString &section) const;  // the keys, in file order
    QStringList Sections() const;

    void WriteString(const QString &section, const QString &key, const QString &value);
    void WriteInteger(const QString &section, const QString &key, int value);
    void WriteBool(const QString &section, const QString &key, bool value);
    void DeleteKey(const QString &section, const QString &key);
    void EraseSection(const QString &section);

private:
    struct tPolozka {
        QString klic, hodnota;
    };
    struct tSekce {
        QString nazev;
        std::vector<tPolozka> polozky;
        // The entry of the key (letter case ignored), nullptr when there is none.
        const tPolozka *Najdi(const QString &klic) const;
        tPolozka *Najdi(const QString &klic);
    };
    const tSekce *NajdiSekci(const QString &section) const;
    tSekce *NajdiSekci(const QString &section);
    std::vector<tSekce> fSekce;
};
