/*
 * Describes how an area is filled, by a colour pair with a hatch, a built-in texture or a user
 * texture, and keeps the list of recently used fills. Typ decides which of the other fields count,
 * and storing, comparing and painting all branch on it. Get depends on the shared read version,
 * which must be set before it runs; NactiZeStreamu does that for the recent list, from the header
 * or a fixed old version. That list runs from newest to oldest, and UpravPocet brings it to a
 * fixed length after loading and after each addition.
 */
#include "canvas/textury/Material.h"

#include <QFileInfo>
#include <QPainter>
#include <cmath>

#include "canvas/textury/TexturyDat.h"
#include "canvas/textury/VlastniTextury.h"
#include "core/HsvUtil.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/UNISoubory.h"
#include "core/UNIZpravy.h"
#include "core/HlavickaDat.h"
#include "core/Verze.h"

void tMaterial::Assign(const tMaterial *z) {
    if (z) *this = *z;
}

// The fields must be read in the order Put writes them. A field that the stream's version does not
// have keeps the value the object held before.
void tMaterial::Get(TStream &s) {
    const int32_t v = ReadVersion();
    Typ = tTypMaterialu(ReadValueStrict<uint8_t>(s));
    Srafy = ReadValueStrict<uint8_t>(s);
    if (v >= 3361) Meritko = ReadValueStrict<int8_t>(s);
    if (v >= 3631) Natoceni = ReadValueStrict<int16_t>(s);
    switch (Typ) {
    case tmBarva:
        if (v >= 5080) {
            Barva1Bgra = ReadValueStrict<uint32_t>(s);
            Barva2Bgra = ReadValueStrict<uint32_t>(s);
        } else {
            // Older streams hold palette colours instead of full values. Checking for two bytes
            // first makes a truncated record raise before either colour is read.
            if (s.Remaining() < 2) throw ExStream(QStringLiteral("Čtení za koncem streamu."));
            Barva1Bgra = UNI::NactiBarvuPalety(s);
            Barva2Bgra = UNI::NactiBarvuPalety(s);
        }
        break;
    case tmTextInt: TextInt = ReadValueStrict<int16_t>(s); break;
    case tmTextExt: UNI::NactiBajty(s, TextExt); break;
    default: break;
    }
    if ((Typ == tmTextInt || Typ == tmTextExt) && v >= 3361) {
        Odstin = ReadValueStrict<int16_t>(s);
        Sytost = ReadValueStrict<int8_t>(s);
        Jas = ReadValueStrict<int8_t>(s);
    }
}

// Writes the layout Get expects from version 5080 on, whatever version was read, so the
// surrounding header must carry a version at least that high.
void tMaterial::Put(TStream &s) const {
    WriteValues(s, uint8_t(Typ), Srafy, Meritko, Natoceni);
    switch (Typ) {
    case tmBarva: WriteValues(s, Barva1Bgra, Barva2Bgra); break;
    case tmTextInt: WriteValue(s, TextInt); break;
    case tmTextExt: UNI::ZapisBajty(s, TextExt); break;
    default: break;
    }
    if (Typ == tmTextInt || Typ == tmTextExt) WriteValues(s, Odstin, Sytost, Jas);
}

void tMaterial::SetBarva(uint8_t index, uint8_t srafy, int8_t meritko) {
    SetBarvaBgra(Barva::PaletaBgra[index], srafy, meritko);
}

void tMaterial::SetBarvaBgra(TAlphaColor barva, uint8_t srafy, int8_t meritko) {
    Typ = tmBarva;
    Barva1Bgra = barva;
    // Zero means no background colour: FillRect then shows a chequerboard behind the hatch, and
    // JePruhledny reports the fill as transparent.
    Barva2Bgra = 0;
    Srafy = srafy;
    Meritko = meritko;
}

void tMaterial::SetTextInt(int16_t id) {
    TextInt = id;
    Typ = tmTextInt;
}

void tMaterial::SetTextExt(const QByteArray &uid) {
    TextExt = uid;
    Typ = tmTextExt;
}

void tMaterial::SetText(const tTextura *t) {
    if (!t) return;
    // A texture placed neither among the built-in nor the user ones leaves the material unchanged.
    if (t->ID().Umisteni == tTexturaId::kVestavena) SetTextInt(int16_t(t->ID().InterniTexturaId));
    else if (t->ID().Umisteni == tTexturaId::kVlastni) SetTextExt(t->ID().ExterniTexturaUid);
}

bool tMaterial::JeTatoTextura(const tTextura *t) const {
    if (!t) return false;
    if (Typ == tmTextInt) return t->ID().Umisteni == tTexturaId::kVestavena && t->ID().InterniTexturaId == TextInt;
    if (Typ == tmTextExt) return t->ID().Umisteni == tTexturaId::kVlastni && t->ID().ExterniTexturaUid == TextExt;
    return false;
}

void tMaterial::SetUpravyTextury(int8_t meritko, int16_t natoceni, int16_t odstin, int8_t sytost, int8_t jas) {
    Meritko = meritko;
    Natoceni = natoceni;
    Odstin = odstin;
    Sytost = sytost;
    Jas = jas;
}

void tMaterial::ResetUpravyTextury() { SetUpravyTextury(0, 0, 0, 0, 0); }

// Fields belonging to another Typ are ignored, so values left over from an earlier setting do not
// make two materials differ. Scale and rotation count for every Typ, and a null argument counts as
// different.
bool tMaterial::JeOdlisny(const tMaterial *j) const {
    if (!j || Typ != j->Typ) return true;
    if (Typ == tmBarva && (Srafy != j->Srafy || Barva1Bgra != j->Barva1Bgra || Barva2Bgra != j->Barva2Bgra))
        return true;
    if (Meritko != j->Meritko || Natoceni != j->Natoceni) return true;
    if (Typ == tmTextInt && (TextInt != j->TextInt || Odstin != j->Odstin || Sytost != j->Sytost || Jas != j->Jas))
        return true;
    if (Typ == tmTextExt && TextExt != j->TextExt) return true;
    return false;
}

// Folds another material into this one. Once Typ is tmNezadany it stays so through further calls,
// because nothing here sets another kind; a null argument also leads there.
void tMaterial::Kombinuj(const tMaterial *j) {
    // A user texture's hue, saturation and brightness shifts are drawn and stored although the
    // comparison leaves them out: elements that differ only in them share no material, or a
    // dialog closed untouched would give the first one's shifts to all.
    const bool jineUpravy = j && Typ == tmTextExt && (Odstin != j->Odstin || Sytost != j->Sytost || Jas != j->Jas);
    if (jineUpravy || JeOdlisny(j)) Typ = tmNezadany;
}

// Hatch 0 is a solid fill and 1 draws nothing, so a colour counts as a pattern from 2 on.
bool tMaterial::JeTextura() const { return Typ == tmTextInt || Typ == tmTextExt || (Typ == tmBarva && Srafy > 1); }

tTextura *tMaterial::DejTexturu() const {
    if (Typ == tmTextInt) return TexturyDat::Textury().Najdi(TextInt);
    if (Typ == tmTextExt) return TexturyDat::Textury().DejExtTexturu(TextExt);
    return nullptr;
}

bool tMaterial::JePruhledny() const {
    if (Typ == tmBarva) return Srafy != 0 && Barva2Bgra == 0;
    if (tTextura *t = DejTexturu()) return t->TexturaJePruhledna();
    return false;
}

// Hatch 1 paints no foreground, so without a second colour nothing of the material itself is
// visible.
bool tMaterial::JeJenPruhledny() const { return Typ == tmBarva && Srafy == 1 && Barva2Bgra == 0; }

TColor tMaterial::NahradniBarva() const {
    constexpr TColor kSeda = 0x808080;
    if (Typ == tmBarva) return Barva::BgraNaColor(Barva1Bgra);
    if (Typ == tmTextInt)
        if (tTextura *t = DejTexturu()) return HsvUtil::PosunHsvBarvy(t->NahradniBarva(), Odstin, Sytost, Jas);
    // User textures end here even when they can be found, as does a built-in one missing from the
    // list.
    return kSeda;
}

void tMaterial::SpocitejNovyHsvPosun(TColor stara, TColor nova) {
    if (stara == nova) return;
    const tHsvPixel a = HsvUtil::RgbNaHsv(stara), b = HsvUtil::RgbNaHsv(nova);
    // The mask wraps the difference around the hue circle: from 65000 to 1000 it is -64000, which
    // becomes 1536. With Odstin 0 that yields a shift of 8 degrees.
    const int dH = (int(b.H) - int(a.H)) & 0xFFFF;
    const int dS = int(b.S) - int(a.S), dV = int(b.V) - int(a.V);
    // Integer steps truncated toward zero, as stored materials expect.
    int h = ((Odstin * 65535 / 360 + dH) % 65536) * 360 / 65535;
    // Brings a negative result into the range of one turn: an old Odstin of -90 with no hue change
    // truncates to -89 and becomes 271.
    if (h < 0) h += 360;
    Odstin = int16_t(h);
    // Percent is turned into 255ths, shifted and turned back: Jas 50 gives 127, a dV of 40 makes
    // 167, and the result is 65. The clamp keeps the percentage within -100 to 100, which fits
    // int8_t.
    Jas = int8_t(std::clamp(Jas * 255 / 100 + dV, -255, 255) * 100 / 255);
    Sytost = int8_t(std::clamp(Sytost * 255 / 100 + dS, -255, 255) * 100 / 255);
}

void tMaterial::PridejPouzitouExtTexturu(tVlastniTexturyPouziteVProjektu &seznam) const {
    if (Typ == tmTextExt) seznam.PridejTexturu(TextExt);
}

void tMaterial::PridejPouziteExtTextury(const std::vector<const tMaterial *> &materialy,
                                        tVlastniTexturyPouziteVProjektu &seznam) {
    for (const tMaterial *m : materialy)
        if (m) m->PridejPouzitouExtTexturu(seznam);
}

// Scale steps are symmetric around 0, which means factor 1: 10 gives 2 and -10 gives 0.5.
// Koef2Meritko is the inverse.
double tMaterial::Meritko2Koef(int m) { return m >= 0 ? 1 + m / 10.0 : 1 / (1 - m / 10.0); }

int8_t tMaterial::Koef2Meritko(double k) {
    double m = 0;
    if (k >= 1) m = 10 * k - 10;
    else if (k > 0) m = 10 - 10 / k;
    // The limits correspond to factors 10 and 0.1. A factor of zero or less has left m at 0, the
    // unchanged scale.
    return int8_t(std::clamp(std::nearbyint(m), -90.0, 90.0));  // halves to even
}

namespace {
// Hatch 0 and numbers above 7 fall to the solid brush.
Qt::BrushStyle StylSrafy(uint8_t srafy) {
    switch (srafy) {
    case 1: return Qt::NoBrush;
    case 2: return Qt::HorPattern;
    case 3: return Qt::VerPattern;
    case 4: return Qt::FDiagPattern;  // forward diagonal: falling to the right
    case 5: return Qt::BDiagPattern;
    case 6: return Qt::CrossPattern;
    case 7: return Qt::DiagCrossPattern;
    default: return Qt::SolidPattern;
    }
}
// The top byte is dropped, so the colour is always opaque.
QColor BarvaBgra(TAlphaColor c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }
}  // namespace

void tMaterial::FillRect(QPainter &kam, const QRect &r) const {
    switch (Typ) {
    case tmBarva: {
        kam.save();
        kam.setRenderHint(QPainter::Antialiasing, false);
        if (Srafy != 0) {
            // The background must be painted before the hatch, whose brush leaves the gaps between
            // its lines untouched.
            if (Barva2Bgra != 0) kam.fillRect(r, BarvaBgra(Barva2Bgra));
            else kam.fillRect(r, QBrush(Barva::Sachovnice()));
        }
        kam.setBrush(QBrush(BarvaBgra(Barva1Bgra), StylSrafy(Srafy)));
        kam.setPen(QPen(Qt::black, 1, Qt::SolidLine));
        // Filled and framed: the frame runs along the rectangle's outer pixels.
        kam.fillRect(r, kam.brush());
        // drawRect fills with the current brush as well, so the brush is cleared before the frame
        // is drawn.
        kam.setBrush(Qt::NoBrush);
        // A one-pixel outline covers one pixel more than the rectangle's width and height;
        // shrinking by 1 keeps the frame inside r.
        kam.drawRect(r.adjusted(0, 0, -1, -1));
        kam.restore();
        break;
    }
    case tmTextInt:
    case tmTextExt:
        // If the texture cannot be found, the painter's current brush is used, so the caller
        // decides what appears.
        if (tTextura *t = DejTexturu()) t->FillRect(kam, r, Odstin, Sytost, Jas);
        else kam.fillRect(r, kam.brush());
        break;
    default: break;
    }
}

// ---- recently used ----

tMaterial *tPouziteMaterialy::Dej(int i) const { return i < 0 || i >= Count() ? nullptr : fData[size_t(i)].get(); }

void tPouziteMaterialy::PridejPouzity(const tMaterial *m) {
    if (!m) return;
    auto kopie = std::make_unique<tMaterial>(*m);
    // Removing equal entries makes a reused material move to the front instead of appearing twice.
    // JeOdlisny leaves out a user texture's colour shifts, so a variant differing only in them
    // replaces the older entry.
    fData.erase(std::remove_if(fData.begin(), fData.end(), [&](const auto &x) { return !x->JeOdlisny(m); }),
                fData.end());
    fData.insert(fData.begin(), std::move(kopie));
    UpravPocet();
}

void tPouziteMaterialy::UpravPocet() {
    if (Count() > kPocet) fData.resize(kPocet);
    // Free places take the palette colour of their own position: with 3 entries present, the
    // fourth place gets palette index 4.
    for (int i = Count() + 1; i <= kPocet; ++i) {
        auto m = std::make_unique<tMaterial>();
        m->SetBarva(uint8_t(i), 0, 0);
        fData.push_back(std::move(m));
    }
}

void tPouziteMaterialy::Get(TStream &s) {
    fData.clear();
    const int32_t n = ReadValueStrict<int32_t>(s);
    // A negative count is checked as 0, and the loop below then reads nothing.
    CheckCount(s, std::max(n, 0), 3);  // a record holds at least its kind, hatch and one byte
    for (int32_t i = 0; i < n; ++i) {
        auto m = std::make_unique<tMaterial>();
        m->Get(s);
        fData.push_back(std::move(m));
    }
}

void tPouziteMaterialy::Put(TStream &s) const {
    WriteValue(s, int32_t(fData.size()));
    for (const auto &m : fData) m->Put(s);
}

void tPouziteMaterialy::NactiZeStreamu(TStream &s) {
    tCteniVerze verze;
    if (!verze.Zacni(s, "SMt")) {
        // Files of version 360 have no header.
        s.SetPosition(0);
        // This version lies below every threshold in tMaterial::Get, so scale, rotation and
        // texture shifts are not expected and colours are read as palette entries.
        SetReadVersion(360, 0);
    }
    Get(s);
}

void tPouziteMaterialy::TryToRead(const QString &soubor) {
    fData.clear();
    try {
        if (QFileInfo::exists(soubor)) {
            TFileStream f(soubor, tFileMode::fmOpenRead);
            TMemoryStream m;
            m.CopyFrom(f, 0);
            m.SetPosition(0);
            NactiZeStreamu(m);
        }
    } catch (const ExHortana &e) {
        // A damaged file must not end the start-up: the palette colours take its place.
        fData.clear();
        // The failed read may have left the damaged file's version set; later reads would then
        // expect the wrong layout.
        SetReadVersion(kVerzeProgramu, kPodverzeProgramu);
        UNI::ZobrazUpozorneni(
            QStringLiteral("Soubor naposledy použitých materiálů %1 je poškozen (%2).").arg(soubor, e.Zprava()));
    }
    // Runs on every path: a missing, short or damaged file still gives a full list.
    UpravPocet();
}

void tPouziteMaterialy::TryToWrite(const QString &soubor) const {
    try {
        UNI::NahradSouborBezpecne(soubor, [&](TStream &s) {
            // The mark must match the one NactiZeStreamu looks for, otherwise the file would be
            // read as the old form without a header.
            ZapisHlavicku(s, "SMt", kPodverzeDat);
            Put(s);
        });
    } catch (...) {
        // Never reported: the old file stays as it was.
    }
}

namespace Material {
// Created on the first call and empty until TryToRead or PridejPouzity fills it.
tPouziteMaterialy &PouziteMaterialy() {
    static tPouziteMaterialy p;
    return p;
}
}  // namespace Material
