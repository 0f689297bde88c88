#pragma once
// The list of known web map servers in the data folder's "WmsSrvrs.dat": read at the start,
// written back at the end. A list that was not read whole (a foreign or damaged file) is
// never written back, so the servers behind the damage are not lost.
#include <QString>
#include <memory>
#include <vector>

class TStream;

struct tWmsServerInfo {
    QString fNazev;
    QString fAdresa;
    QString fPoznamka;

    // Strings as the file's version stores them: 16-bit from 4900 on, code page 1250 before.
    void Put(TStream &s) const;
    void Get(TStream &s, uint16_t verze);
};

class tWmsServeryInfo {
public:
    // Loads the file; a failure keeps the servers read before it.
    explicit tWmsServeryInfo(const QString &soubor);

    // Empties the list and reads the file; a missing file gives an empty list, one with
    // another tag nothing. Raises the reading error of a damaged file after keeping the
    // servers read before it.
    void NactiZeSouboru();
    // The same from a stream holding the file's bytes.
    void NactiZeStreamu(TStream &s);
    // Writes the whole file through the safe replace, the previous file kept as ".bak".
    void UlozDoSouboru() const;
    // Written at the end of the run: only a list that was read whole (or had no file).
    bool SmiUlozit() const { return fNactenCely; }

    void Put(TStream &s) const;
    // The list after the file's head, at the head's version.
    void Get(TStream &s, uint16_t verze);

    const QString &Soubor() const { return fSoubor; }
    int Count() const { return int(fServery.size()); }
    tWmsServerInfo &operator[](int i) { return fServery.at(size_t(i)); }
    const tWmsServerInfo &operator[](int i) const { return fServery.at(size_t(i)); }
    void Pridej(tWmsServerInfo s) { fServery.push_back(std::move(s)); }
    void Clear() { fServery.clear(); }

    static constexpr uint16_t kVerzeSouboru = 6270;

private:
    QString fSoubor;
    std::vector<tWmsServerInfo> fServery;
    bool fNactenCely = false;
};

namespace WmsServeryGlobalne {
// The program's list, from "WmsSrvrs.dat" in the data folder.
void Otevri(const QString &slozkaDat);
tWmsServeryInfo *Servery();
// Writes the list back (when it may be) and frees it; a failed write is shown.
void Zavri();
} // namespace WmsServeryGlobalne
