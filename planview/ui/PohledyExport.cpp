#include "planview/ui/PohledyExport.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScreen>
#include <algorithm>

#include "core/Chyby.h"
#include "core/Dialogy.h"
#include "core/UNISoubory.h"
#include "core/UNIZpravy.h"
#include "printing/PohledyKamery.h"
#include "project/Projekt.h"

QSize PohledyExport::CtiVelikost(const QString &text) {
    static const QRegularExpression vzor(QStringLiteral("^\\s*(\\d{1,9})\\s*[xX*]\\s*(\\d{1,9})\\s*$"));
    const QRegularExpressionMatch m = vzor.match(text);
    if (!m.hasMatch()) return {};
    const int sirka = m.captured(1).toInt(), vyska = m.captured(2).toInt();
    if (sirka < 1 || vyska < 1 || sirka > 20000 || vyska > 20000) return {};
    return {sirka, vyska};
}

QString PohledyExport::NavrhNazvu(const tProjekt &p, const tPohled &v) {
    const QFileInfo projekt(p.NazevSouboru);
    const QString nazev = UNI::OpravNazevSouboru(projekt.completeBaseName() + QStringLiteral(" - ") + v.Jmeno);
    return p.NazevSouboru.isEmpty() ? nazev : projekt.absoluteDir().filePath(nazev);
}

void PohledyExport::Exportuj(tProjekt *p, tPohled *v, const QString &soubor, QSize velikost,
                             const std::function<void(int, int)> &Prubeh) {
    if (!p || !v || velikost.isEmpty()) throw ExHortana(QStringLiteral("Obrázek pohledu se nepodařilo vytvořit."));
    QImage obraz(velikost, QImage::Format_RGB888);
    if (obraz.isNull()) throw ExHortana(QStringLiteral("Obrázek pohledu se nepodařilo vytvořit."));
    obraz.fill(Qt::white);
    v->Exportuj(p, obraz, false, false, 0, nullptr, Prubeh);
    PohledyKamery::UlozObrazek(obraz, soubor);
}

namespace {
// The export's progress bar: at 0 while the export runs, hidden again on every way out (a
// cancelled dialog, a wrong size, a failed render or write).
class tPrubehExportu {
public:
    explicit tPrubehExportu(QProgressBar *bar) : fBar(bar) {
        if (!fBar) return;
        fBar->setRange(0, 1);
        fBar->setValue(0);
        fBar->show();
    }
    ~tPrubehExportu() {
        if (fBar) fBar->hide();
    }
    tPrubehExportu(const tPrubehExportu &) = delete;
    tPrubehExportu &operator=(const tPrubehExportu &) = delete;

    std::function<void(int, int)> Funkce() const {
        if (!fBar) return {};
        QProgressBar *bar = fBar;
        return [bar](int hotovo, int celkem) {
            bar->setRange(0, std::max(1, celkem));
            bar->setValue(std::clamp(hotovo, 0, std::max(1, celkem)));
            // The render holds the event loop: the bar paints now or not at all.
            bar->repaint();
        };
    }

private:
    QProgressBar *fBar;
};
} // namespace

bool PohledyExport::ExportujSDialogy(QWidget *rodic, tProjekt *p, tPohled *v, QProgressBar *prubeh) {
    if (!p || !v) return false;
    const tPrubehExportu bar(prubeh);
    QString soubor = QFileDialog::getSaveFileName(rodic, QStringLiteral("Exportovat prostorové zobrazení"),
                                                  NavrhNazvu(*p, *v) + QStringLiteral(".png"),
                                                  QStringLiteral("PNG (*.png);;JPEG (*.jpg *.jpeg)"));
    if (soubor.isEmpty()) return false;
    if (QFileInfo(soubor).suffix().isEmpty()) soubor += QStringLiteral(".png");
    QSize obrazovka(1920, 1080);
    if (const QScreen *s = QGuiApplication::primaryScreen()) obrazovka = s->geometry().size();
    QString text = QStringLiteral("%1 x %2").arg(obrazovka.width()).arg(obrazovka.height());
    if (!Dialogy::Aktualni().ZadejText(QStringLiteral("Exportovat prostorové zobrazení"),
                                        QStringLiteral("Velikost obrázku v bodech (šířka x výška):"), text))
        return false;
    const QSize velikost = CtiVelikost(text);
    if (velikost.isEmpty()) {
        UNI::ZobrazUpozorneni(QStringLiteral("Velikost obrázku je chybně zadána: zadejte šířku a výšku v bodech "
                                             "(1 až 20000), např. 1920 x 1080."));
        return false;
    }
    try {
        tPresypaciHodiny hodiny;
        Exportuj(p, v, soubor, velikost, bar.Funkce());
    } catch (const ExHortana &e) {
        UNI::ZobrazUpozorneni(e.Zprava());
        return false;
    }
    return true;
}
