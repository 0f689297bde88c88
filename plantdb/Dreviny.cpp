#include "plantdb/Dreviny.h"

#include <QDir>

#include <QDebug>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/file.h>

#include "core/ConfigDat.h"
#include "core/Dialogy.h"
#include "core/UNI.h"
#include "core/UNIDatum.h"
#include "core/UNISoubory.h"
#include "core/UNIZpravy.h"
#include "plantdb/NarodniUdaje.h"

namespace {

const char *const kChybaZapisu = "Chybný pokus o zápis rostliny.";

QString TextMnohoDrevin() {
    return QStringLiteral("Databanka obsahuje příliš mnoho rostlin (více než %1).").arg(kMaxDrevin);
}

// Locks the whole file for this process; false when another holds it.
bool ZamkniSoubor(QFile &f) { return ::flock(f.handle(), LOCK_EX | LOCK_NB) == 0; }

std::function<void(const QString &)> &VychoziZapisDoLogu() {
    static std::function<void(const QString &)> z;
    return z;
}

} // namespace

void tDreviny::NastavVychoziZapisDoLogu(std::function<void(const QString &)> zapis) {
    VychoziZapisDoLogu() = std::move(zapis);
}

// --- opening and closing

tDreviny::tDreviny(const QString &slozkaDat, const QString &slozkaProgramu)
    : fSlozkaDat(slozkaDat), fSlozkaProgramu(slozkaProgramu) {
    SmiDreviny = SmiTrvalky = SmiVlastni = SmiPuvodni = true;
    ZapisDoLogu = VychoziZapisDoLogu() ? VychoziZapisDoLogu() : [](const QString &t) { qInfo().noquote() << t; };
    OtevriDatabanku();
}

tDreviny::~tDreviny() {
    try {
        ZavriDatabanku();
    } catch (...) {
    }
}

void tDreviny::VytvorPrazdnouDatabanku(const QString &soubor, tHtwJazyk jazyk) {
    QFile f(soubor);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw ExHortana(QStringLiteral("Soubor %1 nelze vytvořit.").arg(soubor));
    tSDrevin h{};
    std::memcpy(h.qq, "D1\x1A", 3);
    h.VerzeDatabanky = kVerzeDatabanky;
    h.RecordSize = kVelikostDreviny;
    h.Jazyk = jazyk;
    if (f.write(reinterpret_cast<const char *>(&h), sizeof h) != sizeof h)
        throw ExHortana(QStringLiteral("Soubor %1 nelze zapsat.").arg(soubor));
}

QString tDreviny::TextJenProCteni() const {
    // The reason says the user what keeps the databank from being changed and what to do.
    QString t = QStringLiteral("Databanka rostlin je otevřena jen pro čtení, změnu nelze uložit.");
    if (!fDuvodJenProCteni.isEmpty()) t += QStringLiteral("\r\n\r\nDůvod: ") + fDuvodJenProCteni + u'.';
    return t;
}

void tDreviny::OtevriDatabanku() {
    try {
        fOteviraSe = true;
        Otevri();
        fOteviraSe = false;
    } catch (const ExHortana &e) {
        fOteviraSe = false;
        const QString zprava = e.Zprava();
        ZavriDatabanku();
        UNI::ZobrazUpozorneni(QStringLiteral("Nepodařilo se otevřít databanku rostlin (%1), program bude ukončen.").arg(zprava));
        throw;
    }
}

void tDreviny::Otevri() {
    fList.clear();
    fSeradit = true;
    fZapsal = false;
    fJenProCteni = false;
    fDuvodJenProCteni.clear();
    UseKey = &LatKey;
    UseKeyPocet = 0;

    const QString nazev = fSlozkaDat + NazevSouboru();
    fSoubor.setFileName(nazev);
    if (!QFileInfo::exists(nazev)) throw ExHortana(QStringLiteral("soubor %1 neexistuje").arg(nazev));
    if (!fSoubor.open(QIODevice::ReadWrite))
        throw ExHortana(QStringLiteral("soubor %1 nelze otevřít pro čtení a zápis: %2").arg(nazev, fSoubor.errorString()));
    if (!ZamkniSoubor(fSoubor)) {
        fSoubor.close();
        throw ExHortana(QStringLiteral("soubor %1 má otevřený jiný spuštěný program").arg(nazev));
    }
    if (fSoubor.read(reinterpret_cast<char *>(&fZaznam), sizeof fZaznam) != sizeof fZaznam)
        throw ExHortana(QStringLiteral("soubor %1 je poškozený: chybí jeho hlavička").arg(nazev));
    const int velikost = fZaznam.RecordSize;
    if (velikost == 0)
        throw ExHortana(QStringLiteral("soubor %1 je poškozený: nulová velikost záznamu").arg(nazev));
    const int verze = fZaznam.VerzeDatabanky;
    // Records of another size are read at their own step, but the writer only knows
    // 305-byte records: such a file stays unchanged.
    if (velikost != kVelikostDreviny) {
        fJenProCteni = true;
        fDuvodJenProCteni = QStringLiteral("soubor %1 má záznamy o velikosti %2 bajtů, tento program zapisuje jen "
                                           "záznamy o velikosti %3 bajtů")
                                .arg(QDir::toNativeSeparators(nazev))
                                .arg(velikost)
                                .arg(kVelikostDreviny);
    }

    int64_t n = (fSoubor.size() - int64_t(sizeof fZaznam)) / velikost;
    if (n > kMaxDrevin) {
        const int odpoved = UNI::DotazAnoNeStorno(
            QStringLiteral("Databanka může obsahovat nejvýše %1 rostlin, při načítání jich však bylo nalezeno %2. "
                           "Chcete načíst alespoň povolený počet a pokračovat?")
                .arg(kMaxDrevin)
                .arg(n) +
            QStringLiteral("\r\n\r\nDatabanka bude otevřena jen pro čtení, soubor zůstane beze změny. Aby ji bylo "
                           "možné upravovat, přesuňte rostliny navíc do jiné databanky nebo je ze souboru odstraňte "
                           "(nejprve si jej zazálohujte); do té doby se tato otázka objeví při každém spuštění."));
        if (odpoved != 1) throw eMnohoDrevin(TextMnohoDrevin());
        // The surplus plants stay in the file; nothing may be written to it in this run.
        fJenProCteni = true;
        fDuvodJenProCteni = QStringLiteral("soubor %1 obsahuje %2 rostlin, databanka jich může mít nejvýše %3. "
                                           "Aby ji bylo možné upravovat, přesuňte rostliny navíc do jiné databanky "
                                           "nebo ze souboru odstraňte (nejprve si jej zazálohujte)")
                                .arg(QDir::toNativeSeparators(nazev))
                                .arg(n)
                                .arg(kMaxDrevin);
        n = kMaxDrevin;
    }

    QByteArray data(int(n) * velikost, Qt::Uninitialized);
    if (fSoubor.read(data.data(), data.size()) != data.size())
        throw ExHortana(QStringLiteral("soubor %1 nelze přečíst").arg(nazev));
    fList.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        auto d = std::make_unique<tDrevina>();
        std::memset(d.get(), 0, sizeof(tDrevina));
        std::memcpy(d.get(), data.constData() + int64_t(i) * velikost, size_t(std::min(velikost, kVelikostDreviny)));
        fList.push_back(std::move(d));
    }

    OdstranDuplicity();

    if (verze < 224) {
        for (int i = 0; i < PocetPolozekCelkem(); ++i) {
            tDrevina d = *fList[size_t(i)];
            for (auto [pole, delka] : {std::pair{d.Lat_Win1250, 50}, std::pair{d.Ces_Win1250, 50},
                                       std::pair{d.Autor_Win1250, 20}, std::pair{d.Puvod_Win1250, 20}}) {
                const QByteArray b = UNI::KamenickyNa1250Ansi(
                    QByteArray(reinterpret_cast<const char *>(pole + 1), delka));
                std::memcpy(pole + 1, b.constData(), size_t(std::min<qsizetype>(b.size(), delka)));
            }
            Uloz(i, d, true);
        }
    }
    if (fSeradit) Serad();
    if (!fJenProCteni) ProvedUpravy(verze);
    if (fSeradit) Serad();
    SestavAktKey();
}

void tDreviny::OdstranDuplicity() {
    int pocet = 0;
    const int n = PocetPolozekCelkem();
    for (int i = 1; i < n; ++i) {
        const tDrevina &a = *fList[size_t(i)];
        for (int j = 0; j < i; ++j) {
            tDrevina &b = *fList[size_t(j)];
            if (((a.Cislo ^ b.Cislo) & 0x7FFF) || ((a.Zadal ^ b.Zadal) & 0x7FFF)) continue;
            int m = 0;
            for (const auto &d : fList) m = std::max(m, d->Cislo & 0x7FFF);
            tDrevina nova = b;
            nova.Cislo = uint16_t((b.Cislo & 0x8000) | ((m + 1) & 0x7FFF));
            Uloz(j, nova, true);
            ++pocet;
        }
    }
    if (pocet > 0)
        UNI::ZobrazUpozorneni(QStringLiteral("V databance rostlin byly nalezeny duplicitní záznamy (se stejným identifikačním číslem), "
                           "k jejich vzniku nejspíše došlo chybou některé ze starších verzí HTW. (Nepříznivým "
                           "projevem duplicitních položek mohla být záměna taxonu při otevření projektu.) Duplicity "
                           "(celkem %1) byly nyní odstraněny.\r\n\r\nPokud se toto hlášení zobrazí ještě v budoucnu, "
                           "prosím informujte nás.")
                .arg(pocet));
}

void tDreviny::ProvedUpravy(int verze) {
    auto poKroku = [this] {
        ZapisHlavickuDatabanky();
        fZapsal = true;
    };
    if (verze < 350) {
        NabidniDoplneni();
        poKroku();
    }
    if (verze < 450) {
        auto oprav = [this](uint16_t cislo, int16_t zVeku, int16_t naVek) {
            const int i = Najdi2(0, cislo);
            if (i < 0 || fList[size_t(i)]->Cha.Vek != zVeku) return;
            tDrevina d = *fList[size_t(i)];
            d.Cha.Vek = naVek;
            WStrom(i, d);
        };
        for (uint16_t c : {1327, 1328, 1331, 1335, 372, 1537}) oprav(c, 0, 50);
        oprav(1334, 0, 100);
        oprav(1143, 3000, 50);
        poKroku();
    }
    // The drawings file only adds drawing numbers: a damaged one is reported and the user's
    // databank opens without them (its header is checked before any record changes), rather
    // than the opening failing and ending the program.
    bool poskozeneKresby = false;  // reported once, though two steps read the file
    auto doplnKresby = [this, &poskozeneKresby] {
        if (poskozeneKresby) return;
        try {
            DoplnKresby(fSlozkaProgramu + QStringLiteral("Dreviny3.dat"));
        } catch (const ExHortana &e) {
            poskozeneKresby = true;
            UNI::ZobrazUpozorneni(e.Zprava() + QStringLiteral("\r\n\r\nNové kresby rostlin nebyly doplněny, "
                                                              "databanka se otevře bez nich."));
        }
    };
    if (verze < 4702) {
        doplnKresby();
        poKroku();
    }
    if (verze <= 4869) {
        doplnKresby();
        poKroku();
    }
}

void tDreviny::ZavriDatabanku() {
    fList.clear();
    fLatVelke.clear();
    fCesVelke.clear();
    fLatPodobnost.clear();
    UseKeyPocet = 0;
    fSeradit = true;
    if (fSoubor.isOpen()) {
        if (fZapsal && !fJenProCteni) ZapisHlavickuDatabanky();
        fSoubor.close(); // closing releases the lock
    }
    fZapsal = false;
}

void tDreviny::ZapisHlavickuDatabanky() {
    if (!fSoubor.isOpen() || fJenProCteni) return;
    fZaznam.VerzeDatabanky = kVerzeDatabanky;
    if (!fSoubor.seek(0) || fSoubor.write(reinterpret_cast<const char *>(&fZaznam), sizeof fZaznam) != sizeof fZaznam ||
        !fSoubor.flush())
        throw ExHortana(QStringLiteral("Hlavičku databanky rostlin nelze zapsat: %1").arg(fSoubor.errorString()));
}

// --- records

int tDreviny::PocetPolozekAkt() const {
    if (FiltrZapnuty() || !SmiDreviny || !SmiTrvalky || !SmiVlastni || !SmiPuvodni) return UseKeyPocet;
    return PocetPolozekCelkem();
}

const tDrevina *tDreviny::RStrom_P(int index, const tRostlinyProjektu *projekt) const {
    if (ExistujeDrevina(index)) return fList[size_t(index)].get();
    if (index >= PocetPolozekCelkem() && projekt) return projekt->DejRostlinuP(index);
    return nullptr;
}

void tDreviny::RStrom(int index, tDrevina &kam, const tRostlinyProjektu *projekt) const {
    const tDrevina *d = nullptr;
    if (ExistujeDrevina(index))
        d = fList[size_t(index)].get();
    else if (index >= PocetPolozekCelkem() && projekt)
        d = projekt->DejRostlinuP(index);
    else if (!fList.empty())
        d = fList.front().get();
    if (d)
        std::memcpy(&kam, d, sizeof kam);
    else
        std::memset(&kam, 0, sizeof kam);
}

void tDreviny::WStrom(int index, const tDrevina &zaznam) { Uloz(index, zaznam, true); }

void tDreviny::Uloz(int index, const tDrevina &zaznam, bool razitkovat) {
    tDrevina d = zaznam;
    if (razitkovat) Orazitkuj(d);
    const int n = PocetPolozekCelkem();
    if (index < 0 || index > n) throw eSpatnaDrevina(QString::fromUtf8(kChybaZapisu));
    if (index == n && n >= kMaxDrevin) throw eMnohoDrevin(TextMnohoDrevin());
    if (fJenProCteni) {
        // Opened for reading only: the file stays as it is, but a record renumbered while
        // opening must still be unique in memory.
        if (fOteviraSe && index < n) {
            *fList[size_t(index)] = d;
            return;
        }
        throw eSpatnaDrevina(TextJenProCteni());
    }
    const int64_t pozice = int64_t(sizeof(tSDrevin)) + int64_t(index) * kVelikostDreviny;
    if (!fSoubor.isOpen() || !fSoubor.seek(pozice) ||
        fSoubor.write(reinterpret_cast<const char *>(&d), sizeof d) != sizeof d || !fSoubor.flush())
        throw eSpatnaDrevina(QString::fromUtf8(kChybaZapisu) + QLatin1Char(' ') + fSoubor.errorString());
    if (index == n)
        fList.push_back(std::make_unique<tDrevina>(d));
    else
        *fList[size_t(index)] = d;
    fZapsal = true;
    fSeradit = true;
    // The filter's answer for this record follows its new names and values, so the list
    // built next shows a saved plant exactly when it meets the conditions.
    Filtrovane.set(size_t(index), SplnujePodminky(index));
}

int tDreviny::Najdi2(uint16_t zadal, uint16_t cislo) const {
    for (size_t i = 0; i < fList.size(); ++i)
        if (fList[i]->Zadal == zadal && fList[i]->Cislo == cislo) return int(i);
    return -1;
}

uint16_t tDreviny::NoveCisloZaznamu(uint16_t zadal) const {
    zadal &= 0x7FFF;
    std::vector<bool> obsazeno(0x8000);
    int nejvyssi = -1;
    for (const auto &d : fList) {
        if ((d->Zadal & 0x7FFF) != zadal) continue;
        obsazeno[size_t(d->Cislo & 0x7FFF)] = true;
        nejvyssi = std::max(nejvyssi, d->Cislo & 0x7FFF);
    }
    const int kandidat = PocetPolozekCelkem() & 0x7FFF;
    if (!obsazeno[size_t(kandidat)]) return uint16_t(kandidat);
    if (nejvyssi < 0x7FFF) return uint16_t(nejvyssi + 1);
    // The author's numbers reach the top of the 15 bits: the lowest free one (an author
    // never has more records than the databank holds, so there is one).
    for (int c = 1; c < 0x8000; ++c)
        if (!obsazeno[size_t(c)]) return uint16_t(c);
    return 0;
}

void tDreviny::PripravNovyZaznam(tDrevina &d, uint8_t druh) const {
    DrevinyDat::PripravNovyZaznam(d, druh, 0);
    d.Cislo = NoveCisloZaznamu(d.Zadal);
}

// --- national names

void tDreviny::ZmenJazykDatabanky(tHtwJazyk jazyk) {
    if (fZaznam.Jazyk == jazyk) return;
    if (fJenProCteni)
        throw eSpatnaDrevina(TextJenProCteni());
    tPresypaciHodiny hodiny;
    // Every record may change its name: the records and the header are written as one new file
    // by the safe replace, so a failure half way (a full disk) leaves the old file whole and the
    // databank in memory as it was, instead of a file with some names in each language and the
    // old language in its header.
    const QString nelze = QStringLiteral("Názvosloví databanky rostlin nelze změnit");
    std::vector<tDrevina> nove;
    nove.reserve(fList.size());
    // A names file that cannot be opened or written (held by another running program, not a
    // file at all, a full disk) stops the switch before the databank is touched; the message
    // says so, as the databank's own failure does, rather than naming only the side file.
    try {
        tNarodniUdaje nu(fSlozkaDat);
        nu.NastavJazyk(AktJazyk());
        for (const auto &d : fList) {
            tNarodniUdajeRec r{};
            r.Cislo = d->Cislo;
            r.Zadal = d->Zadal;
            std::memcpy(r.Nazev_Win1250, d->Ces_Win1250, sizeof r.Nazev_Win1250);
            nu.ZapisUdaje(r);
        }
        nu.Zavri();
        nu.NastavJazyk(jazyk);
        for (const auto &d : fList) {
            nove.push_back(*d);
            const tNarodniUdajeRec *r = nu.DejUdajeP(d->Cislo, d->Zadal);
            if (!r) continue;
            tDrevina &n = nove.back();
            std::memcpy(n.Ces_Win1250, r->Nazev_Win1250, sizeof n.Ces_Win1250);
            Orazitkuj(n);
        }
        nu.Zavri();
    } catch (const ExHortana &e) {
        throw eSpatnaDrevina(QStringLiteral("%1, databanka zůstává beze změny: %2").arg(nelze, e.Zprava()));
    }
    tSDrevin hlavicka = fZaznam;
    hlavicka.Jazyk = jazyk;
    NahradCelouDatabanku(hlavicka, nove, nelze);
    Serad();
    SestavAktKey();
}

void tDreviny::Orazitkuj(tDrevina &d) {
    d.Zmenil = ConfigDat::Config().usernr & 0x7FFF;
    d.ZmenilDne = UNI::DnesniDosDatum();
}

void tDreviny::NahradCelouDatabanku(tSDrevin hlavicka, const std::vector<tDrevina> &zaznamy, const QString &co) {
    if (zaznamy.size() < fList.size()) throw eSpatnaDrevina(QString::fromUtf8(kChybaZapisu));
    if (zaznamy.size() > fList.size() && zaznamy.size() > size_t(kMaxDrevin)) throw eMnohoDrevin(TextMnohoDrevin());
    if (fJenProCteni) {
        // As a single record: while opening, a change of the records held (a new drawing
        // number) stays in memory only; anything else is refused.
        if (!fOteviraSe || zaznamy.size() != fList.size()) throw eSpatnaDrevina(TextJenProCteni());
        for (size_t i = 0; i < fList.size(); ++i) *fList[i] = zaznamy[i];
        fSeradit = true;
        return;
    }
    hlavicka.VerzeDatabanky = kVerzeDatabanky;
    const QString nazev = fSlozkaDat + NazevSouboru();
    try {
        UNI::NahradSouborBezpecne(nazev, [&](TStream &s) {
            s.WriteBuffer(&hlavicka, sizeof hlavicka);
            for (const tDrevina &d : zaznamy) s.WriteBuffer(&d, sizeof d);
        });
    } catch (const ExHortana &e) {
        throw eSpatnaDrevina(QStringLiteral("%1, databanka zůstává beze změny: %2").arg(co, e.Zprava()));
    }
    fZaznam = hlavicka;
    for (size_t i = 0; i < zaznamy.size(); ++i) {
        if (i < fList.size())
            *fList[i] = zaznamy[i];
        else
            fList.push_back(std::make_unique<tDrevina>(zaznamy[i]));
    }
    fZapsal = true;
    fSeradit = true;
    for (int i = 0; i < PocetPolozekCelkem(); ++i) Filtrovane.set(size_t(i), SplnujePodminky(i));
    // The lock belonged to the replaced file: the new one is opened and locked in its place.
    fSoubor.close();
    fSoubor.setFileName(nazev);
    if (!fSoubor.open(QIODevice::ReadWrite) || !ZamkniSoubor(fSoubor)) {
        const QString chyba = fSoubor.errorString();
        fSoubor.close();
        throw eSpatnaDrevina(QString::fromUtf8(kChybaZapisu) + QLatin1Char(' ') + chyba);
    }
}

// --- import and merge

void tDreviny::NabidniDoplneni() {
    const QString soubor = fSlozkaProgramu + QStringLiteral("Dreviny2.dat");
    if (!QFileInfo::exists(soubor)) return;
    const int odpoved = UNI::DotazAnoNeStorno(
        QStringLiteral("V souboru %1 jsou uloženy další rostliny, které můžete nyní nechat doplnit do Vaší "
                       "databanky. Má se doplnění provést (doporučeno)?")
            .arg(QFileInfo(soubor).absoluteFilePath()));
    if (odpoved != 1) return;
    int pridano = 0, existujici = 0;
    // The merge runs while the databank opens: a file that cannot be read is reported and the
    // databank opens with what it holds (each added plant is whole, written on its own), rather
    // than ending the program; a refused file is not reported as a finished merge.
    try {
        if (!PridejRostlinyZeSouboru(soubor, pridano, existujici)) return;
    } catch (const ExHortana &e) {
        UNI::ZobrazUpozorneni(e.Zprava() + QStringLiteral("\r\nPočet přidaných rostlin: %1.").arg(pridano));
        return;
    }
    UNI::ZobrazUpozorneni(QStringLiteral("Doplnění dokončeno.\rPočet přidaných rostlin: %1.\r"
                                                             "Počet přeskočených, již existujících rostlin: %2")
                                                 .arg(pridano)
                                                 .arg(existujici));
}

bool tDreviny::PridejRostlinyZeSouboru(const QString &soubor, int &pridano, int &existujici) {
    pridano = existujici = 0;
    if (!QFileInfo::exists(soubor)) return true;
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly))
        throw ExHortana(QStringLiteral("Soubor %1 nelze otevřít: %2").arg(soubor, f.errorString()));
    tSDrevin h{};
    if (f.read(reinterpret_cast<char *>(&h), sizeof h) != sizeof h || std::memcmp(h.qq, "D2\x1A", 3) != 0 ||
        h.RecordSize != kVelikostDreviny) {
        UNI::ZobrazUpozorneni(QStringLiteral("Soubor %1 pro import nových rostlin do databanky je poškozený nebo v "
                                         "nekompatibilním formátu (např. jiná velikost položky).")
                              .arg(soubor));
        return false;
    }
    // The new plants are collected first and written with the databank as one new file: an
    // unreadable record or a full disk adds none of them rather than some.
    std::vector<tDrevina> vse;
    vse.reserve(size_t(kMaxDrevin));
    for (const auto &d : fList) vse.push_back(*d);
    auto najdi = [&](uint16_t zadal, uint16_t cislo) {
        return std::any_of(vse.begin(), vse.end(), [&](const tDrevina &d) { return d.Zadal == zadal && d.Cislo == cislo; });
    };
    int noveRostliny = 0, jizExistujici = 0;
    const int64_t n = (f.size() - int64_t(sizeof h)) / kVelikostDreviny;
    for (int64_t i = 0; i < n && vse.size() < size_t(kMaxDrevin); ++i) {
        tDrevina d;
        if (f.read(reinterpret_cast<char *>(&d), sizeof d) != sizeof d)
            throw ExHortana(QStringLiteral("Soubor %1 nelze přečíst.").arg(soubor));
        if (!najdi(d.Zadal & 0x7FFF, d.Cislo & 0x7FFF)) {
            Orazitkuj(d);
            vse.push_back(d);
            ++noveRostliny;
        } else {
            ++jizExistujici;
        }
    }
    if (noveRostliny > 0)
        NahradCelouDatabanku(fZaznam, vse, QStringLiteral("Rostliny ze souboru %1 nelze doplnit").arg(soubor));
    pridano = noveRostliny;
    existujici = jizExistujici;
    return true;
}

void tDreviny::DoplnKresby(const QString &soubor) {
    if (!QFileInfo::exists(soubor)) return;
    QFile f(soubor);
    const QString chyba =
        QStringLiteral("Soubor %1 pro doplnění nových kreseb do databanky rostlin je poškozený.").arg(soubor);
    if (!f.open(QIODevice::ReadOnly)) throw ExHortana(chyba);
    const QByteArray data = f.readAll();
    if (data.size() < 10 || std::memcmp(data.constData(), "DB3\x1A", 4) != 0) throw ExHortana(chyba);
    uint16_t s = 0;
    std::memcpy(&s, data.constData() + 6, 2);
    if (s == 0) throw ExHortana(chyba);
    const int64_t n = (data.size() - 10) / s;
    int pocet = 0;
    std::vector<tDrevina> vse;
    vse.reserve(fList.size());
    for (const auto &d : fList) vse.push_back(*d);
    for (int64_t k = 0; k < n; ++k) {
        unsigned char blok[32] = {};
        std::memcpy(blok, data.constData() + 10 + k * s, std::min<size_t>(s, sizeof blok));
        uint16_t cislo, zadal;
        std::memcpy(&cislo, blok, 2);
        std::memcpy(&zadal, blok + 2, 2);
        for (tDrevina &d : vse) {
            if (d.Cislo != cislo || d.Zadal != zadal || d.Tva.NovyLetni3D != 0) continue;
            d.Tva.NovyLetni3D = blok[4];
            Orazitkuj(d);
            ++pocet;
            break;
        }
    }
    // All the new numbers reach the file together or none does.
    if (pocet > 0) NahradCelouDatabanku(fZaznam, vse, QStringLiteral("Nové kresby nelze doplnit do databanky rostlin"));
    if (ZapisDoLogu)
        ZapisDoLogu(QStringLiteral("Databanka rostlin byla doplněna o nové kresby (počet: %1).").arg(pocet));
}
