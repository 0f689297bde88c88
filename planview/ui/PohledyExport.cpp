/*
 * Renders a saved view or the content of a 3D window into an image and writes it as PNG or JPEG.
 * Both interactive commands pass a drawing function to ExportujObrazekSDialogy, which settles the
 * file and the size with the user before it allocates the image, draws and writes. A failure
 * travels as ExHortana: the dialog path turns it into a message and false, while Exportuj and
 * KresliOkno3D, which ask nothing, leave it to their caller.
 */
#include "planview/ui/PohledyExport.h"

#include <QDir>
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
#include "core/NavrhSouboru.h"
#include "core/UNISoubory.h"
#include "core/UNIText.h"
#include "core/UNIZpravy.h"
#include "core/ui/SouboroveDialogy.h"
#include "planview/ui/ZobrazeniAxonForm.h"
#include "planview/ui/ZobrazeniPerspForm.h"
#include "printing/PohledyKamery.h"
#include "project/Par3D.h"
#include "project/Projekt.h"
#include "project/Scena3D.h"
#include "project/Velke3D.h"

QSize PohledyExport::CtiVelikost(const QString &text) { return UNI::CtiVelikostObrazku(text); }

QString PohledyExport::NavrhNazvu(const tProjekt &p, const tPohled &v) { return NavrhNazvu(p, v.Jmeno); }

QString PohledyExport::NavrhNazvu(const tProjekt &p, const QString &popis) {
    // A project never saved has only its default name: its pictures are proposed among the
    // projects, not in whatever folder the program was started from.
    return NavrhSouboru(p.NazevSouboru, QString(), popis);
}

void PohledyExport::Exportuj(tProjekt *p, tPohled *v, const QString &soubor, QSize velikost,
                             const std::function<void(int, int)> &Prubeh) {
    // QSize::isEmpty holds when either side is zero or negative, so 0 x 500 is refused here as
    // well as a size never set.
    if (!p || !v || velikost.isEmpty()) throw ExHortana(QStringLiteral("Obrázek pohledu se nepodařilo vytvořit."));
    QImage obraz(velikost, QImage::Format_RGB888);
    // QImage reports a failed allocation by being null, not by throwing. At 20000 x 20000 three
    // bytes a pixel make 1.2 GB, so this can really happen.
    if (obraz.isNull()) throw ExHortana(QStringLiteral("Obrázek pohledu se nepodařilo vytvořit."));
    // A new QImage holds undefined pixels; whatever the render does not cover must come out white.
    obraz.fill(Qt::white);
    v->Exportuj(p, obraz, false, false, 0, nullptr, Prubeh);
    PohledyKamery::UlozObrazek(obraz, soubor);
}

namespace {
// The export's progress bar: at 0 while the export runs, hidden again on every way out (a
// cancelled dialog, a wrong size, a failed render or write).
class tPrubehExportu {
public:
    // The bar may be null, and then the object does nothing. The range is 0..1 because Qt shows a
    // busy indicator for 0..0 instead of an empty bar.
    explicit tPrubehExportu(QProgressBar *bar) : fBar(bar) {
        if (!fBar) return;
        fBar->setRange(0, 1);
        fBar->setValue(0);
        fBar->show();
    }
    ~tPrubehExportu() {
        if (fBar) fBar->hide();
    }
    // A copy would hide the bar as soon as it was destroyed, while the export was still running.
    tPrubehExportu(const tPrubehExportu &) = delete;
    tPrubehExportu &operator=(const tPrubehExportu &) = delete;

    // The returned function holds the bar's pointer and not this object, so it must not be called
    // after the widget is gone. Without a bar it is an empty std::function.
    std::function<void(int, int)> Funkce() const {
        if (!fBar) return {};
        QProgressBar *bar = fBar;
        return [bar](int hotovo, int celkem) {
            // The range never becomes 0..0 and the value never leaves it: 0 of 0 gives 0 in 0..1,
            // and 5 of 4 gives 4 in 0..4.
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

PohledyExport::tDialogSouboru &PohledyExport::DialogSouboru() {
    // One object for the whole program, handed out by reference: what a caller assigns stays in
    // force for later exports until it is replaced.
    static tDialogSouboru dialog;
    return dialog;
}

bool PohledyExport::ExportujObrazekSDialogy(QWidget *rodic, const QString &navrhNazvu, QSize navrhVelikosti,
                                            const tKresleniObrazku &kresli, QProgressBar *prubeh) {
    if (!kresli) return false;
    // Stands before the first dialog so that its destructor covers every return below.
    const tPrubehExportu bar(prubeh);
    const QString titulek = QStringLiteral("Exportovat prostorové zobrazení");
    QString soubor = navrhNazvu + QStringLiteral(".png");
    // The replace question is ours (the file dialog would ask in a box of its own): No picks
    // another name, Cancel ends the export.
    for (;;) {
        // The chosen name is kept between rounds, so after a refused suffix or a No the dialog
        // starts from the user's last choice and not from the first proposal.
        if (const tDialogSouboru &dialog = DialogSouboru()) soubor = dialog(rodic, titulek, soubor);
        else
            soubor = tSouborovyDialog::Ulozit(rodic, titulek, soubor,
                                              QStringLiteral("PNG (*.png);;JPEG (*.jpg *.jpeg)"), nullptr,
                                              QFileDialog::DontConfirmOverwrite);
        if (soubor.isEmpty()) return false;
        // Done before the existence test, which must ask about the name really written: "zahrada"
        // becomes "zahrada.png". A name such as "plan.v2" counts as having the suffix "v2" and is
        // refused below.
        if (QFileInfo(soubor).suffix().isEmpty()) soubor += QStringLiteral(".png");
        // Only PNG and JPEG are written: another kind is told now, not after the size question
        // and a render that may take long, and the file dialog comes again.
        const QString pripona = QFileInfo(soubor).suffix().toLower();
        if (pripona != QLatin1String("png") && pripona != QLatin1String("jpg") && pripona != QLatin1String("jpeg")) {
            UNI::ZobrazUpozorneni(QStringLiteral("Obrázek lze uložit jen jako PNG nebo JPEG."));
            continue;
        }
        if (!QFileInfo::exists(soubor)) break;
        const int odpoved = UNI::DotazAnoNeStorno(
            QStringLiteral("Soubor %1 již existuje. Chcete jej přepsat?").arg(QDir::toNativeSeparators(soubor)));
        // 1 leaves the loop and goes on to overwrite, 0 falls through to another round, and any
        // other answer ends the export.
        if (odpoved == 1) break;
        if (odpoved != 0) return false;
    }
    // Only an empty proposal is replaced, by the primary screen's size, or by 1920 x 1080 when
    // there is no screen.
    if (navrhVelikosti.isEmpty()) {
        navrhVelikosti = QSize(1920, 1080);
        if (const QScreen *s = QGuiApplication::primaryScreen()) navrhVelikosti = s->geometry().size();
    }
    QString text = QStringLiteral("%1 x %2").arg(navrhVelikosti.width()).arg(navrhVelikosti.height());
    if (!Dialogy::Aktualni().ZadejText(titulek, QStringLiteral("Velikost obrázku v bodech (šířka x výška):"), text))
        return false;
    const QSize velikost = CtiVelikost(text);
    // CtiVelikost answers an unreadable or out of range text with an empty size. The export then
    // ends; the question is not repeated.
    if (velikost.isEmpty()) {
        UNI::ZobrazUpozorneni(QStringLiteral("Velikost obrázku je chybně zadána: zadejte šířku a výšku v bodech "
                                             "(1 až 20000), např. 1920 x 1080."));
        return false;
    }
    try {
        tPresypaciHodiny hodiny;
        QImage obraz(velikost, QImage::Format_RGB888);
        // Thrown inside the try block so that a failed allocation reaches the user the same way as
        // a failed render or write.
        if (obraz.isNull()) throw ExHortana(QStringLiteral("Obrázek pohledu se nepodařilo vytvořit."));
        obraz.fill(Qt::white);
        kresli(obraz, bar.Funkce());
        PohledyKamery::UlozObrazek(obraz, soubor);
    } catch (const ExHortana &e) {
        UNI::ZobrazUpozorneni(e.Zprava());
        return false;
    }
    return true;
}

bool PohledyExport::ExportujSDialogy(QWidget *rodic, tProjekt *p, tPohled *v, QProgressBar *prubeh) {
    if (!p || !v) return false;
    // The empty size leaves the proposal to the screen. The captured pointers are used only during
    // this call, so the project and the view need to live no longer than that.
    return ExportujObrazekSDialogy(
        rodic, NavrhNazvu(*p, *v), {},
        [p, v](QImage &obraz, const std::function<void(int, int)> &Prubeh) {
            v->Exportuj(p, obraz, false, false, 0, nullptr, Prubeh);
        },
        prubeh);
}

void PohledyExport::KresliOkno3D(TZobrazeniForm &okno, QImage &obraz, const std::function<void(int, int)> &Prubeh) {
    tProjekt *p = okno.Okno().Projekt;
    if (!p || obraz.isNull()) throw ExHortana(QStringLiteral("Obrázek pohledu se nepodařilo vytvořit."));
    // A copy: the render must not touch the view the window goes on showing.
    if (auto *persp = dynamic_cast<TZobrazeniPerspForm *>(&okno)) {
        tParPerspektivaObj par;
        par.Assign(persp->Parametry());
        // A picture of another side ratio than the window shows all the window does.
        if (const QWidget *plocha = ZobrazeniPerspForm::Plocha(persp); plocha && plocha->height() > 0)
            Scena3D::PrizpusobPomeruStran(par, double(plocha->width()) / plocha->height(),
                                          double(obraz.width()) / obraz.height());
        Velke3D::Export_GL(*p, &par, obraz, false, Prubeh, nullptr);
    } else if (auto *axon = dynamic_cast<TZobrazeniAxonForm *>(&okno)) {
        const double naPixel = axon->MetruNaPixel();
        const int sirka = axon->VelikostPlochy().width();
        // Written as a negation so that a NaN scale is refused too; the test naPixel <= 0 would
        // let it through.
        if (!(naPixel > 0) || sirka < 1) throw ExHortana(QStringLiteral("Obrázek pohledu se nepodařilo vytvořit."));
        tParAxonometrieObj par;
        par.Assign(axon->Parametry());
        // The window's scale times its width gives the stretch to show, whatever the picture's own
        // pixel count: 0.05 per pixel across 800 pixels is 40, for a picture 800 or 8000 pixels
        // wide.
        Velke3D::Export_GL_Axon(*p, &par, obraz, naPixel * sirka, false, Prubeh, nullptr);
    } else {
        throw ExHortana(QStringLiteral("Obrázek pohledu se nepodařilo vytvořit."));
    }
}

bool PohledyExport::ExportujOkno3D(TZobrazeniForm &okno) {
    tProjekt *p = okno.Okno().Projekt;
    // Stays an invalid size for a window of neither kind, which isEmpty below turns into false
    // before any dialog opens.
    QSize plocha;
    if (auto *persp = dynamic_cast<TZobrazeniPerspForm *>(&okno)) plocha = ZobrazeniPerspForm::Plocha(persp)->size();
    else if (auto *axon = dynamic_cast<TZobrazeniAxonForm *>(&okno)) plocha = axon->VelikostPlochy();
    if (!p || plocha.isEmpty()) return false;
    // The window is captured by reference and is drawn only after the dialogs, so the picture
    // takes the parameters it has at that moment.
    return ExportujObrazekSDialogy(&okno, NavrhNazvu(*p, okno.Okno().Info.DejTypOknaSlovne()), plocha,
                                   [&okno](QImage &obraz, const std::function<void(int, int)> &Prubeh) {
                                       KresliOkno3D(okno, obraz, Prubeh);
                                   });
}
