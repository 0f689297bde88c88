/*
 * Keeps the user's notes in a list and stores them in one binary file: a 10-byte head, a 32-bit
 * count and the notes in sequence. Changes set a flag, and UlozZmeny writes only when it is set
 * and a file name is known from Nacti. A failed read is remembered, so that the next write first
 * copies the unread file aside.
 */
#include "plantdb/VlastniUdaje.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <cstring>

#include "core/Chyby.h"
#include "core/ConfigDat.h"
#include "core/Dialogy.h"
#include "core/UNIZpravy.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/UNISoubory.h"

namespace {
constexpr char kZnacka[4] = {'V', 'O', 'R', 0x1A};
constexpr uint16_t kVerze = 627;
} // namespace

// The same mask as in KlicRostliny, so the number can match a key made there.
tVlastniUdajORostline::tVlastniUdajORostline() : Zadal(int16_t(ConfigDat::Config().usernr & 0x7FFF)) {}

// Get reads the fields in this same order, so the two must change together.
void tVlastniUdajORostline::Put(TStream &s) const {
    WriteValue<uint8_t>(s, Skupina);
    WriteValue<int16_t>(s, Cislo);
    WriteValue<int16_t>(s, Zadal);
    UNI::ZapisString(s, Popis);
}

void tVlastniUdajORostline::Get(TStream &s, int verze) {
    Skupina = ReadValueStrict<uint8_t>(s);
    Cislo = ReadValueStrict<int16_t>(s);
    Zadal = ReadValueStrict<int16_t>(s);
    Popis = UNI::NactiString(s, verze < 4900);
}

tVlastniUdajORostline tVlastniUdajORostline::KlicRostliny(const tDrevina &d) {
    tVlastniUdajORostline k;
    k.Skupina = uint8_t(DrevinyDat::DejSkupinu(d));
    k.Cislo = int16_t(d.Cislo & 0x7FFF);
    k.Zadal = int16_t(d.Zadal & 0x7FFF);
    return k;
}

void tVlastniUdajeORostlinach::Nacti(const QString &soubor) {
    // The state is reset and the path kept before anything can fail, so a missing or damaged file
    // still leaves UlozZmeny a target.
    fList.clear();
    fCteniSelhalo = false;
    fSoubor = soubor;
    if (!QFileInfo::exists(soubor)) {
        // The first start: there are no notes yet, the file is made at the end.
        fZmeneno = true;
        return;
    }
    try {
        TFileStream f(soubor, tFileMode::fmOpenRead);
        char hlavicka[10];
        f.ReadBuffer(hlavicka, sizeof hlavicka);
        if (std::memcmp(hlavicka, kZnacka, 4) != 0) throw ExHortana(QStringLiteral("soubor nemá správnou hlavičku"));
        uint16_t verze;
        std::memcpy(&verze, hlavicka + 4, 2);
        // Version 627 with a zero in byte 6, as Zapis writes it, gives 6270, which is above the
        // 4900 tested in Get.
        const int kombinovana = verze * 10 + uint8_t(hlavicka[6]);
        int32_t pocet = ReadValueStrict<int32_t>(f);
        if (pocet < 0) throw ExHortana(QStringLiteral("záporný počet poznámek"));
        // A count of 12,000 is cut to 10,000 and the notes beyond that are not read.
        if (pocet > 9999) pocet = kMaxPoznamek;
        for (int32_t i = 0; i < pocet; ++i) {
            auto p = std::make_unique<tVlastniUdajORostline>();
            p->Get(f, kombinovana);
            fList.push_back(std::move(p));
        }
        fZmeneno = false;
    } catch (const ExHortana &e) {
        // Notes read before the failure stay in the list and go into the new file.
        UNI::ZobrazUpozorneni(QStringLiteral("Soubor s vlastními poznámkami o rostlinách nemohl být otevřen (%1). Před ukončením "
                           "programu bude automaticky vytvořen nový soubor.")
                .arg(e.Zprava()));
        fZmeneno = true;
        fCteniSelhalo = true;
    }
}

void tVlastniUdajeORostlinach::Zapis(const QString &soubor) {
    if (fCteniSelhalo && QFileInfo::exists(soubor)) {
        // The file could not be read: it may still hold notes that the new file lacks, so it
        // is kept under a name of its own that no later save overwrites.
        const QString kopie = soubor + QStringLiteral(".nenacteny-") +
                              QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        // A failed copy stops the save here, before the unread file is replaced.
        if (!QFile::copy(soubor, kopie))
            throw ExHortana(QStringLiteral("Soubor %1 nelze zazálohovat do %2.").arg(soubor, kopie));
    }
    UNI::NahradSouborBezpecne(soubor, [this](TStream &f) {
        char hlavicka[10] = {};
        std::memcpy(hlavicka, kZnacka, 4);
        std::memcpy(hlavicka + 4, &kVerze, 2);
        f.WriteBuffer(hlavicka, sizeof hlavicka);
        WriteValue<int32_t>(f, int32_t(fList.size()));
        for (const auto &p : fList) p->Put(f);
    });
    // Reached only when the replacement did not throw; after a failure both flags stay set and a
    // later save tries again.
    fZmeneno = false;
    fCteniSelhalo = false;
}

void tVlastniUdajeORostlinach::UlozZmeny() {
    if (fZmeneno && !fSoubor.isEmpty()) Zapis(fSoubor);
}

// The list keeps ownership: the pointer is invalid once its note is replaced or deleted, or the
// list is read anew.
tVlastniUdajORostline *tVlastniUdajeORostlinach::GetItem(int skupina, int cislo, int zadal) const {
    for (const auto &p : fList)
        if (p->Skupina == skupina && p->Cislo == cislo && p->Zadal == zadal) return p.get();
    return nullptr;
}

void tVlastniUdajeORostlinach::WriteItem(std::unique_ptr<tVlastniUdajORostline> poznamka) {
    if (!poznamka) return;
    // Replacing a note does not lengthen the list, so it is allowed even at the limit.
    const bool nahrazuje = GetItem(poznamka->Skupina, poznamka->Cislo, poznamka->Zadal) != nullptr;
    // The reader takes at most this many notes: one more would be lost at the next start.
    if (!nahrazuje && Pocet() >= kMaxPoznamek)
        throw ExHortana(QStringLiteral("Vlastních poznámek o rostlinách může být nejvýše %1, další poznámku nelze "
                                       "uložit.")
                            .arg(kMaxPoznamek));
    // Removes every note with the key, including duplicates that came from a file. The new note is
    // moved in only afterwards, because the comparison still reads it.
    std::erase_if(fList, [&](const auto &p) {
        return p->Skupina == poznamka->Skupina && p->Cislo == poznamka->Cislo && p->Zadal == poznamka->Zadal;
    });
    fList.push_back(std::move(poznamka));
    fZmeneno = true;
}

void tVlastniUdajeORostlinach::DeleteItem(int skupina, int cislo, int zadal) {
    for (auto it = fList.begin(); it != fList.end(); ++it)
        if ((*it)->Skupina == skupina && (*it)->Cislo == cislo && (*it)->Zadal == zadal) {
            // Erasing invalidates the iterator, so the loop is left at once. The change flag is
            // set only when a note was found.
            fList.erase(it);
            fZmeneno = true;
            return;
        }
}
