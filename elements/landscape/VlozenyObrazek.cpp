#include "elements/landscape/VlozenyObrazek.h"

#include <QFile>
#include <QFileInfo>

#include "canvas/PlatnoDat.h"
#include "canvas/obrazky/ImgSupp.h"
#include "canvas/obrazky/Obrazek.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/Verze.h"

namespace {

// The bytes of a regular picture file of a bounded size; false (and nothing read) for a
// device, a pipe, a folder, a missing or unreadable file, one too large, or one whose first
// bytes name no picture format. A project naming /dev/zero must not hang the opening, and
// one naming any other file must not copy it into the next save.
bool NactiSouborObrazkuVlozeneho(const QString &soubor, QByteArray &data, QString *duvod = nullptr) {
    auto odmitni = [duvod](const QString &d) {
        if (duvod) *duvod = d;
        return false;
    };
    const QFileInfo info(soubor);
    if (!info.exists()) return odmitni(QStringLiteral("soubor nelze otevřít"));
    if (!info.isFile()) return odmitni(QStringLiteral("nejde o soubor"));
    if (info.size() > tVlozenyObrazek::kNejvetsiSoubor) return odmitni(QStringLiteral("soubor je příliš velký"));
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) return odmitni(QStringLiteral("soubor nelze otevřít"));
    QByteArray d = f.read(info.size() + 1);
    // changed under us or not readable whole
    if (d.size() != info.size()) return odmitni(QStringLiteral("soubor nelze celý přečíst"));
    if (ImgSupp::RozpoznejFormat(reinterpret_cast<const unsigned char *>(d.constData()), d.size()).isEmpty())
        return odmitni(QStringLiteral("neznámý formát obrázku"));
    data = std::move(d);
    return true;
}

// Whether the picture's source file can be read again (a cheap test: no bytes are read).
bool ZdrojCitelny(const QString &soubor) {
    if (soubor.isEmpty()) return false;
    const QFileInfo info(soubor);
    return info.isFile() && info.isReadable();
}

} // namespace

tVlozenyObrazek::tVlozenyObrazek() { NastavUlozitDoProjektu(true); }

tVlozenyObrazek::~tVlozenyObrazek() = default;

void tVlozenyObrazek::Assign(const tVlozenyObrazek &zdroj) {
    if (&zdroj == this) return;
    UvolniPripraveneObrazky();
    // Bytes the source no longer keeps (unticked "Uložit do projektu") are not handed on: ticked
    // again in a later dialog, the picture is read anew from its file. Within one dialog the
    // frame's own copy still holds them, so ticking back there gives the same picture.
    const bool sData = zdroj.fUlozitDoProjektu || zdroj.fTyp != tvoZadny;
    fData = sData ? zdroj.fData : QByteArray();
    fMaData = sData && zdroj.fMaData;
    fSoubor = zdroj.fSoubor;
    fUlozitDoProjektu = zdroj.fUlozitDoProjektu;
    fTyp = zdroj.fTyp;
    AktualizovatPriOtevreni = zdroj.AktualizovatPriOtevreni;
    DodrzetProporce = zdroj.DodrzetProporce;
    fZadanaSirka = zdroj.fZadanaSirka;
    fZadanaVyska = zdroj.fZadanaVyska;
}

void tVlozenyObrazek::Put(TStream &s) const {
    // A holder that asks to keep bytes but has none is stored as not keeping them: a reader
    // would otherwise expect a count that is not there.
    const bool ulozit = fUlozitDoProjektu && fMaData;
    UNI::ZapisString(s, fSoubor);
    WriteValues(s, ulozit, AktualizovatPriOtevreni, DodrzetProporce, uint8_t(fTyp), fZadanaSirka, fZadanaVyska);
    if (ulozit) {
        WriteValue(s, int32_t(fData.size()));
        if (!fData.isEmpty()) s.WriteBuffer(fData.constData(), fData.size());
    }
}

void tVlozenyObrazek::Get(TStream &s) {
    const int32_t v = ReadVersion();
    UvolniPripraveneObrazky();
    fSoubor = UNI::NactiString(s, ReadsAnsiStrings());
    fUlozitDoProjektu = ReadValueStrict<uint8_t>(s) != 0;
    AktualizovatPriOtevreni = ReadValueStrict<uint8_t>(s) != 0;
    DodrzetProporce = ReadValueStrict<uint8_t>(s) != 0;
    fTyp = tvoZadny;
    if (v > 4660) {
        const uint8_t t = ReadValueStrict<uint8_t>(s);
        // A kind this program does not know is loaded as a file of unknown kind.
        fTyp = t <= tvoMetafile ? tTypVlozenehoObrazku(t) : tvoZadny;
    }
    fZadanaSirka = fZadanaVyska = 0;
    if (v > 5030) ReadValuesStrict(s, fZadanaSirka, fZadanaVyska);
    fData.clear();
    fMaData = false;
    if (fUlozitDoProjektu) {
        const int32_t n = ReadValueStrict<int32_t>(s);
        if (n > 0) {
            CheckCount(s, n, 1);
            QByteArray d(n, Qt::Uninitialized);
            s.ReadBuffer(d.data(), n);
            fData = std::move(d);
        }
        fMaData = true;
    }
    if (fUlozitDoProjektu && AktualizovatPriOtevreni) Aktualizuj();
}

void tVlozenyObrazek::NastavSoubor(const QString &soubor) {
    if (soubor == fSoubor) return;
    UvolniPripraveneObrazky();
    fData.clear();
    fMaData = false;
    fTyp = tvoZadny;
    fSoubor = soubor;
    NactiRawDataZeSouboru();
}

void tVlozenyObrazek::NastavUlozitDoProjektu(bool ulozit) {
    if (ulozit == fUlozitDoProjektu) return;
    if (!ulozit && fTyp != tvoZadny) return;
    // Kept bytes whose source file is gone are the picture's only copy: like pasted data they
    // cannot be switched to a link that would draw a cross and lose the picture at the save.
    if (!ulozit && fMaData && !ZdrojCitelny(fSoubor)) return;
    fUlozitDoProjektu = ulozit;
    if (ulozit) {
        if (!fMaData) NactiRawDataZeSouboru();
        if (!fMaData) fUlozitDoProjektu = false;
    }
    // Switched off, the kept bytes stay in memory (they are no longer written): switching on
    // again, before the dialog is confirmed, gets the same picture back whatever the file
    // holds by then.
}

void tVlozenyObrazek::Aktualizuj() {
    if (fUlozitDoProjektu) NactiRawDataZeSouboru();
    UvolniPripraveneObrazky();
}

void tVlozenyObrazek::Obnov() {
    if (!fZamceno) fObrazek.reset();
}

void tVlozenyObrazek::NactiRawDataZeSouboru() {
    if (!fUlozitDoProjektu) {
        if (fTyp == tvoZadny) {  // pasted or converted bytes are the only copy: kept
            fData.clear();
            fMaData = false;
        }
        return;
    }
    if (fSoubor.isEmpty()) return;
    QByteArray d;
    if (!NactiSouborObrazkuVlozeneho(fSoubor, d)) return;
    fData = std::move(d);
    fMaData = true;
    UvolniPripraveneObrazky();
}

void tVlozenyObrazek::UvolniPripraveneObrazky() {
    // A raster handed out stays until it is given back; the lock then lets go of it.
    if (!fZamceno) fObrazek.reset();
}

void tVlozenyObrazek::NastavRawData(tTypVlozenehoObrazku typ, const QByteArray &data) {
    UvolniPripraveneObrazky();
    fTyp = typ;
    fSoubor.clear();
    AktualizovatPriOtevreni = false;
    fUlozitDoProjektu = true;
    fData = data;
    fMaData = true;
}

void tVlozenyObrazek::PripravObrazek(bool nepodstatne, tPlatnoChybyPriVykreslovani *chyby, bool invertovat,
                                     uint8_t minJas, uint8_t maxJas, bool prebarvit, TColor novaBarva,
                                     bool premultiply) {
    if (nepodstatne) {
        invertovat = fPripravenoProInvertovat;
        minJas = fPripravenoProMinJas;
        maxJas = fPripravenoProMaxJas;
        prebarvit = fPripravenoProPrebarvit;
        novaBarva = fPripravenoProNovaBarva;
        premultiply = fPripravenoProPremultiply;
    }
    const bool stejne = invertovat == fPripravenoProInvertovat && minJas == fPripravenoProMinJas &&
                        maxJas == fPripravenoProMaxJas && prebarvit == fPripravenoProPrebarvit &&
                        novaBarva == fPripravenoProNovaBarva && premultiply == fPripravenoProPremultiply;
    if (fObrazek && stejne) return;
    // A picture that failed to load stays until its data change, so that a broken file is not
    // read again at every drawing.
    if (!fObrazek || !fObrazek->Chyba()) {
        fObrazek.reset();
        if (fUlozitDoProjektu && fMaData) {
            TMemoryStream m(fData);
            // Bytes kept in the project still came from a file: a message names it.
            fObrazek = std::make_unique<tObrazek>(m, premultiply, invertovat, minJas, maxJas, prebarvit, novaBarva, fSoubor);
        } else if (!fSoubor.isEmpty()) {
            // A linked file is read as it is now; the same checks as for kept bytes apply.
            // Every message names the file the user has to find or mend; a file that is there
            // but refused by the checks is not read past them.
            QByteArray d;
            QString duvod;
            if (NactiSouborObrazkuVlozeneho(fSoubor, d, &duvod)) {
                TMemoryStream m(d);
                fObrazek = std::make_unique<tObrazek>(m, premultiply, invertovat, minJas, maxJas, prebarvit, novaBarva,
                                                      fSoubor);
            } else {
                fObrazek = std::make_unique<tObrazek>(QString(), premultiply, invertovat, minJas, maxJas, prebarvit,
                                                      novaBarva);
                fObrazek->NastavChybu(fSoubor, duvod);
            }
        }
        if (fObrazek && chyby) chyby->PoznamenejChybu(fObrazek->ChybaText());
    }
    fPripravenoProInvertovat = invertovat;
    fPripravenoProMinJas = minJas;
    fPripravenoProMaxJas = maxJas;
    fPripravenoProPrebarvit = prebarvit;
    fPripravenoProNovaBarva = novaBarva;
    fPripravenoProPremultiply = premultiply;
}

const tObrazek *tVlozenyObrazek::DejObrazekAZamkni(bool nepodstatne, tPlatnoChybyPriVykreslovani *chyby,
                                                   bool invertovat, uint8_t minJas, uint8_t maxJas, bool prebarvit,
                                                   TColor novaBarva, bool premultiply) {
    if (fZamceno || fTyp == tvoMetafile) return nullptr;
    PripravObrazek(nepodstatne, chyby, invertovat, minJas, maxJas, prebarvit, novaBarva, premultiply);
    fZamceno = true;
    if (fObrazek && fObrazek->JePlatny()) return fObrazek.get();
    // Nothing usable was handed out: the lock goes back at once, as a caller of nullptr
    // does not give anything back.
    fZamceno = false;
    return nullptr;
}

void tVlozenyObrazek::OdemkniObrazek(const tObrazek *obrazek) {
    if (obrazek && obrazek == fObrazek.get()) fZamceno = false;
}

void tVlozenyObrazek::DejPuvodniRozmery(int32_t &sirka, int32_t &vyska) {
    sirka = vyska = 0;
    if (fTyp == tvoMetafile) {
        if (fZadanaSirka > 0 && fZadanaVyska > 0) {
            sirka = fZadanaSirka;
            vyska = fZadanaVyska;
        }
        return;
    }
    const tObrazek *o = DejObrazekAZamkni(true, nullptr, false, 0, 255, false, 0, false);
    if (!o) return;
    sirka = o->Width();
    vyska = o->Height();
    OdemkniObrazek(o);
}
