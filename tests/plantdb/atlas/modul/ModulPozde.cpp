// A program started the way Hortana starts, without the web engine linked: the application
// prepared as main does it, the atlas module loaded by the maker the program installs when the
// first page opens, and one page shown. It prints what the window got and ends with 0 once the
// page has loaded.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "plantdb/ui/ProhlizecHtmlZaklad.h"
#include "tests/common/Cekani.h"

int main(int argc, char **argv) {
    if (argc < 2) return 64;
    ProhlizecHtml::PripravAplikaci();
    QApplication app(argc, argv);
    QTemporaryDir slozka;
    QFile f(slozka.filePath(QStringLiteral("stranka.html")));
    if (!f.open(QIODevice::WriteOnly)) return 65;
    f.write("<html><head><title>Quercus robur</title></head><body><p>Dub</p></body></html>");
    f.close();
    const ProhlizecHtml::tVytvor vytvor = ProhlizecHtml::VytvoreniZModulu({QString::fromLocal8Bit(argv[1])});
    QWidget lista;
    lista.show();
    TProhlizecHtmlZaklad *okno = vytvor(&lista);
    if (!okno) {
        std::printf("no window: %s\n", qPrintable(ProhlizecHtml::ChybaVytvoreni()));
        return 2;
    }
    if (!okno->NASTAV(40, f.fileName(), &lista, QStringLiteral("Atlas"))) {
        std::printf("cannot run: %s\n", qPrintable(okno->Prekazka()));
        return 3;
    }
    const bool nacteno = Cekani::Dockej([&] { return okno->property("nacteno").toBool(); });
    std::printf("loaded %d title %s\n", int(nacteno), qPrintable(okno->property("titulekStranky").toString()));
    std::fflush(stdout);
    return nacteno ? 0 : 4;
}
