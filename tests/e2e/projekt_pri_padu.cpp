// A small program of ours around the real project writer and reader, for the crash test:
//   uloz <file> <count> <variant> [<list>]
//                                   builds a project of paths and paved areas (and writes its
//                                   element-list stream to <list>), prints "ukladam" once the
//                                   save is about to start and saves it through the project's
//                                   own save (the safe replace)
//   plan <file> <count> [<list>]    saves such a project with one plan window, the way the
//                                   program saves what it shows (a widgets platform is needed),
//                                   and writes its element-list stream to <list>
//   cti <file> <out>                opens <file> as the main window does (read whole, then
//                                   parsed) and writes its element-list stream to <out>
//   ctiplan <file> <out>            the same for a project with plan windows (a widgets
//                                   platform is needed)
// Exit code 0 on success, 2 when the file does not open.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

#include "core/Chyby.h"
#include "core/Slozky.h"
#include "core/Stream.h"
#include "elements/landscape/Komunikace.h"
#include "project/Projekt.h"
#include "tests/common/Registrovano.h"

namespace {

// Every second element a path, the others paved areas; the variant shifts every vertex so
// the old and the new project differ in every element.
std::unique_ptr<tProjekt> Projekt(int pocet, int varianta) {
    auto p = std::make_unique<tProjekt>();
    std::vector<tVrchol> v;
    for (int i = 0; i < pocet; ++i) {
        const double x = (i % 300) * 2.0 + varianta * 0.125, y = (i / 300) * 2.0 - varianta * 0.25;
        if (i % 2) {
            auto *c = new tCesta(p.get());
            c->X = x;
            c->Y = y;
            v = {{0, 0, 0}, {1.5, 0.5, 1}, {3, 0, 0}};
            c->OdstranCary();
            c->VytvorCaru(int(v.size()), v.data(), 0xF003);
            c->Sirka = 1 + varianta * 0.5;
            c->SetIdPrvku(i + 1);
            p->VsechnyPrvky.Add(c);
        } else {
            auto *z = new tZpevnenaPlocha(p.get());
            z->X = x;
            z->Y = y;
            v.clear();
            for (int k = 0; k < 6; ++k) {
                const double a = -k * M_PI / 3;
                v.push_back({0.7 * std::cos(a), 0.7 * std::sin(a), uint8_t(k % 2)});
            }
            z->OdstranCary();
            z->VytvorCaru(int(v.size()), v.data(), 0xF00B);
            z->SetIdPrvku(i + 1);
            p->VsechnyPrvky.Add(z);
        }
    }
    return p;
}

bool ZapisSeznam(const tProjekt &p, const QString &cil) {
    TMemoryStream m;
    p.VsechnyPrvky.Put(m);
    QFile f(cil);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write(m.Memory(), m.Size()) == m.Size();
}

} // namespace

int main(int argc, char **argv) {
    // Only a plan window needs widgets; the crash test's runs stay light without them.
    const bool sOknem = ((argc == 4 || argc == 5) && std::string_view(argv[1]) == "plan") ||
                        (argc == 4 && std::string_view(argv[1]) == "ctiplan");
    std::unique_ptr<QCoreApplication> app(sOknem ? new QApplication(argc, argv) : new QCoreApplication(argc, argv));
    const QStringList a = QCoreApplication::arguments();
    // The elements and records a saved project holds, and in a plan window its window.
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Projekt, tKrokRegistrace::PodkladyDxf, tKrokRegistrace::RostlinyProjektu,
                        tKrokRegistrace::Sestavy>
        registrace;
    try {
        if (sOknem && a[1] == u"ctiplan") {
            const tRegistrovano<tKrokRegistrace::OknaPlanu> okna;
            QFile f(a[2]);
            if (!f.open(QIODevice::ReadOnly)) return 2;
            TMemoryStream s(f.readAll());
            auto p = std::make_unique<tProjekt>();
            p->NazevSouboru = a[2];
            p->Get(s, false);
            const bool ok = ZapisSeznam(*p, a[3]);
            p->Zavri();
            return ok ? 0 : 1;
        }
        if (sOknem) {
            const tRegistrovano<tKrokRegistrace::OknaPlanu> okna;
            auto p = Projekt(a[3].toInt(), 0);
            if (a.size() == 5 && !ZapisSeznam(*p, a[4])) return 1;
            p->NazevSouboru = QFileInfo(a[2]).absoluteFilePath();
            p->ZadalNazevSouboru = true;
            if (!p->VytvorNoveOkno_Pudorys()) return 1;
            p->Uloz(false);
            p->Zavri();
            return 0;
        }
        if ((a.size() == 5 || a.size() == 6) && a[1] == u"uloz") {
            auto p = Projekt(a[3].toInt(), a[4].toInt());
            if (a.size() == 6 && !ZapisSeznam(*p, a[5])) return 1;
            p->NazevSouboru = QFileInfo(a[2]).absoluteFilePath();
            p->ZadalNazevSouboru = true;
            SlozkaProjektu = QFileInfo(a[2]).absolutePath() + QLatin1Char('/');
            std::fputs("ukladam\n", stdout);
            std::fflush(stdout);
            QElapsedTimer t;
            t.start();
            p->Uloz(false);
            std::printf("ulozeno %lld ms\n", static_cast<long long>(t.elapsed()));
            std::fflush(stdout);
            // Leave without freeing 100,000 elements: the test waits for nothing else.
            std::_Exit(0);
        }
        if (a.size() == 4 && a[1] == u"cti") {
            QFile f(a[2]);
            if (!f.open(QIODevice::ReadOnly)) return 2;
            TMemoryStream s(f.readAll());
            auto p = std::make_unique<tProjekt>();
            p->NazevSouboru = a[2];
            p->Get(s, false);
            return ZapisSeznam(*p, a[3]) ? 0 : 1;
        }
    } catch (const ExHortana &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Zprava()));
        return 2;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    std::fputs("usage: uloz <file> <count> <variant> [<list>] | plan <file> <count> [<list>] | cti[plan] <file> <out>\n", stderr);
    return 64;
}
