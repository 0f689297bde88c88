#include "project/SluzbyProjektu.h"

#include <array>

#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/Verze.h"

namespace {
IHlavniOkno *gHlavniOkno = nullptr;
IDrevinyProjektu *gDreviny = nullptr;
IProhlizecDrevin *gProhlizec = nullptr;
IPrevodSouradnic *gPrevod = nullptr;
// Indexed by the enum value, so kPocetDruhuZaznamuProjektu must grow with the enum; a kind past
// the end makes at() throw. An empty function means that no maker is registered.
std::array<tTvurceZaznamu, kPocetDruhuZaznamuProjektu> gTvurci;

// Returns the previous pointer so that the caller can put it back later.
template <typename T> T *Vymen(T *&kde, T *novy) {
    T *stary = kde;
    kde = novy;
    return stary;
}

[[noreturn]] void NeniKDispozici(tDruhZaznamuProjektu druh) {
    throw ExHortana(QStringLiteral("Záznam \"%1\" není v této verzi programu k dispozici.")
                        .arg(SluzbyProjektu::NazevZaznamu(druh)));
}

// A record without its subsystem: any use names it.
class tZaznamBezModulu : public tZaznamProjektu {
public:
    explicit tZaznamBezModulu(tDruhZaznamuProjektu druh) : fDruh(druh) {}
    void Put(TStream &) const override { NeniKDispozici(fDruh); }
    void Get(TStream &) override { NeniKDispozici(fDruh); }

protected:
    tDruhZaznamuProjektu fDruh;
};

// The settings live in memory and can be changed and read back, but storing or loading them
// throws.
class tCislovaniBezModulu : public tCislovaniRostlinZaklad {
public:
    void Put(TStream &) const override { NeniKDispozici(tDruhZaznamuProjektu::Cislovani); }
    void Get(TStream &) override { NeniKDispozici(tDruhZaznamuProjektu::Cislovani); }
    bool NejprveViditelne() const override { return fNastaveni.NejprveViditelne; }
    bool PoSkupinach() const override { return fNastaveni.PoSkupinach; }
    tNastaveniCislovani Nastaveni() const override { return fNastaveni; }
    void NastavNastaveni(const tNastaveniCislovani &n) override { fNastaveni = n; }

private:
    // Starts from the struct's defaults except for numbering by groups, which is on there and off
    // here.
    tNastaveniCislovani fNastaveni = [] {
        tNastaveniCislovani n;
        n.PoSkupinach = false;
        return n;
    }();
};

// A list record whose empty form is known: it writes that form and reads it back; a stored
// list that holds anything cannot be understood without its subsystem.
class tPrazdnySeznam : public tZaznamBezModulu {
public:
    using tZaznamBezModulu::tZaznamBezModulu;

    // The prefix depends on the kind and the zero count always follows: web maps shown give the
    // byte 1 and four zero bytes, the plant table gives 903 in two bytes and then the count, guide
    // lines the count alone.
    void Put(TStream &s) const override {
        switch (fDruh) {
        case tDruhZaznamuProjektu::PripojeneDxf:
        case tDruhZaznamuProjektu::PripojeneWms: WriteValue<uint8_t>(s, fZobrazit); break;
        case tDruhZaznamuProjektu::PrevodDrevin: WriteValue<int16_t>(s, 903); break;
        default: break;
        }
        WriteValue<int32_t>(s, 0);
    }

    void Get(TStream &s) override {
        switch (fDruh) {
        case tDruhZaznamuProjektu::PripojeneDxf:
            // Older data has no flag here. Reading one would swallow the first byte of the count,
            // so fZobrazit keeps its value instead.
            if (ReadVersion() >= 6197) fZobrazit = ReadValueStrict<bool>(s);
            break;
        case tDruhZaznamuProjektu::PripojeneWms: fZobrazit = ReadValueStrict<bool>(s); break;
        case tDruhZaznamuProjektu::PrevodDrevin:
            if (ReadValueStrict<int16_t>(s) != 903)
                throw ExHortana(
                    QStringLiteral("Výkres obsahuje chybnou tabulku pro vyhledání rostlin v databance."));
            break;
        default: break;
        }
        // Only a count of zero is accepted. By this point fZobrazit may already hold the value
        // read, even if the call throws.
        if (ReadValueStrict<int32_t>(s) != 0) NeniKDispozici(fDruh);
    }

    void Assign(const tZaznamProjektu *zdroj) override {
        // A null source or one of another class changes nothing; the kind is not copied.
        if (auto *z = dynamic_cast<const tPrazdnySeznam *>(zdroj)) fZobrazit = z->fZobrazit;
    }

private:
    bool fZobrazit = true;
};
} // namespace

namespace SluzbyProjektu {
IHlavniOkno *HlavniOkno() { return gHlavniOkno; }
IHlavniOkno *NastavHlavniOkno(IHlavniOkno *okno) { return Vymen(gHlavniOkno, okno); }
IDrevinyProjektu *Dreviny() { return gDreviny; }
IDrevinyProjektu *NastavDreviny(IDrevinyProjektu *dreviny) { return Vymen(gDreviny, dreviny); }
IProhlizecDrevin *ProhlizecDrevin() { return gProhlizec; }
IProhlizecDrevin *NastavProhlizecDrevin(IProhlizecDrevin *prohlizec) { return Vymen(gProhlizec, prohlizec); }
IPrevodSouradnic *PrevodSouradnic() { return gPrevod; }
IPrevodSouradnic *NastavPrevodSouradnic(IPrevodSouradnic *prevod) { return Vymen(gPrevod, prevod); }

tTvurceZaznamu RegistrujZaznam(tDruhZaznamuProjektu druh, tTvurceZaznamu tvurce) {
    auto &kde = gTvurci.at(size_t(druh));
    tTvurceZaznamu stary = std::move(kde);
    kde = std::move(tvurce);
    return stary;
}

std::unique_ptr<tZaznamProjektu> VytvorZaznam(tDruhZaznamuProjektu druh, tProjekt *projekt) {
    if (const auto &t = gTvurci.at(size_t(druh))) {
        if (auto z = t(projekt)) return z;
    }
    switch (druh) {
    case tDruhZaznamuProjektu::Cislovani: return std::make_unique<tCislovaniBezModulu>();
    case tDruhZaznamuProjektu::VodiciCary:
    case tDruhZaznamuProjektu::PripojeneDxf:
    case tDruhZaznamuProjektu::PripojeneWms:
    case tDruhZaznamuProjektu::PrevodDrevin: return std::make_unique<tPrazdnySeznam>(druh);
    default: return std::make_unique<tZaznamBezModulu>(druh);
    }
}

QString NazevZaznamu(tDruhZaznamuProjektu druh) {
    switch (druh) {
    case tDruhZaznamuProjektu::Cislovani: return QStringLiteral("Číslování rostlin");
    case tDruhZaznamuProjektu::Legenda: return QStringLiteral("Legenda");
    case tDruhZaznamuProjektu::VodiciCary: return QStringLiteral("Vodící čáry");
    case tDruhZaznamuProjektu::PripojeneDxf: return QStringLiteral("Připojené výkresy DXF");
    case tDruhZaznamuProjektu::PripojeneWms: return QStringLiteral("Mapové podklady");
    case tDruhZaznamuProjektu::DrevinyMale: return QStringLiteral("Rostliny projektu");
    case tDruhZaznamuProjektu::PrevodDrevin: return QStringLiteral("Tabulka rostlin projektu");
    }
    return {};
}
} // namespace SluzbyProjektu

void tZaznamProjektu::ImportZeStareVerze_Get(TStream &s) {
    const uint16_t delka = ReadValueStrict<uint16_t>(s);
    // The length is checked before the seek. With a length of 300 the stream ends up 302 bytes
    // further on, counting the two bytes of the length itself.
    CheckCount(s, delka, 1);
    s.Seek(delka, tSeekOrigin::soCurrent);
}
