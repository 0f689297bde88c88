// Feeds arbitrary bytes to every reader of the plant databank's files: Dreviny.dat, the
// merge files Dreviny2.dat and Dreviny3.dat, the national names and the notes. The first
// byte chooses the reader.
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstring>

#include "core/Chyby.h"
#include "plantdb/Dreviny.h"
#include "plantdb/NarodniUdaje.h"
#include "plantdb/VlastniUdaje.h"

namespace {

// The file is closed when f goes out of scope, so a reader that opens it after the call finds all
// the bytes flushed.
void Zapis(const QString &nazev, const QByteArray &obsah) {
    QFile f(nazev);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(obsah);
}

// Builds a small databank in memory: a 10-byte header, then three records numbered 1 to 3. The
// merge and language cases use it as their base, so that only the second file carries the input's
// bytes.
QByteArray MalaDatabanka() {
    QByteArray b(10, '\0');
    std::memcpy(b.data(), "D1\x1A", 3);
    const uint16_t verze = 6270, velikost = 305;
    // The two 16-bit values fill bytes 5 to 8 in the machine's byte order; bytes 3, 4 and 9 stay
    // zero.
    std::memcpy(b.data() + 5, &verze, 2);
    std::memcpy(b.data() + 7, &velikost, 2);
    for (uint16_t i = 1; i <= 3; ++i) {
        tDrevina d;
        // The first two records get 0 as second argument, the third gets 10, so the base does not
        // hold only one sort of record.
        DrevinyDat::PripravNovyZaznam(d, i == 3 ? 10 : 0, i);
        d.Zadal = 0;
        DrevinyDat::NastavLatinskyNazev(d, QStringLiteral("Planta %1").arg(i));
        // The record goes out as its raw memory image, so any change to the layout of tDrevina
        // changes these bytes too.
        b.append(reinterpret_cast<const char *>(&d), sizeof d);
    }
    return b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static int argc = 1;
    static char nazev[] = "fuzz_plantdb";
    static char *argv[] = {nazev, nullptr};
    // Qt allows one application object at a time and keeps references to argc and argv, so all of
    // them are static and outlive every call.
    static QCoreApplication app(argc, argv);
    if (size < 1) return 0;
    const QByteArray obsah(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    // Each input gets its own directory, deleted on return, so no file leaks into the next run. It
    // is declared before the databanks and so outlives them.
    QTemporaryDir dir;
    const QString slozka = dir.path() + QLatin1Char('/');
    try {
        // A first byte of 7 gives 7 % 5 = 2, the Dreviny3.dat case.
        switch (data[0] % 5) {
        case 0: {
            Zapis(slozka + QStringLiteral("Dreviny.dat"), obsah);
            tDreviny db(slozka, slozka);
            db.NajdiPrvni(QStringLiteral("a"), false);
            db.NajdiNejpodobnejsi(QStringLiteral("Planta *"));
            break;
        }
        case 1: {
            Zapis(slozka + QStringLiteral("Dreviny.dat"), MalaDatabanka());
            Zapis(slozka + QStringLiteral("Dreviny2.dat"), obsah);
            tDreviny db(slozka, slozka);
            int pridano = 0, existujici = 0;
            db.PridejRostlinyZeSouboru(slozka + QStringLiteral("Dreviny2.dat"), pridano, existujici);
            db.NajdiObecny(QStringLiteral("pl"), false);
            break;
        }
        case 2: {
            Zapis(slozka + QStringLiteral("Dreviny.dat"), MalaDatabanka());
            Zapis(slozka + QStringLiteral("Dreviny3.dat"), obsah);
            tDreviny db(slozka, slozka);
            db.DoplnKresby(slozka + QStringLiteral("Dreviny3.dat"));
            break;
        }
        case 3: {
            Zapis(slozka + QStringLiteral("Poznamky.dat"), obsah);
            tVlastniUdajeORostlinach p;
            p.Nacti(slozka + QStringLiteral("Poznamky.dat"));
            break;
        }
        case 4: {
            Zapis(slozka + QStringLiteral("Dreviny.dat"), MalaDatabanka());
            Zapis(slozka + QStringLiteral("Dreviny-SK.dat"), obsah);
            tDreviny db(slozka, slozka);
            // Switching there and back runs the change in both directions on one loaded databank.
            db.ZmenJazykDatabanky(htwSlovenstina);
            db.ZmenJazykDatabanky(htwCestina);
            break;
        }
        }
    } catch (const ExHortana &) {
        // refused with the program's message: what a damaged file must give
    }
    return 0;
}
