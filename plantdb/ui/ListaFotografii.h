#pragma once
// The photo strip of one plant species: a narrow window at the top of the screen with a
// button per photo of the plant in every linked album and one per atlas page. A photo opens
// in the picture viewer below the strip; an atlas page opens in the program's browser window
// below the strip, or in the desktop's browser where that window cannot run.
#include <QDialog>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <vector>

#include "plantdb/DrevinyDat.h"

class QLabel;
class QToolBar;
class QToolButton;
#include "canvas/ui/ProhlizecObrazku.h"
#include "plantdb/ui/ProhlizecHtmlZaklad.h"
class tFotka;

class TListaFotografiiForm : public QDialog {
    Q_OBJECT
public:
    // Album codes of the strip's entries.
    enum tAlbum : int { alJehlicnany = 0, alAcer = 1, alVlastni = 2, alArborius = 3, alProgramu = 4 };
    struct tPolozka {
        int album;
        tFotka *fotka;  // none for an atlas page
    };

    explicit TListaFotografiiForm(QWidget *parent = nullptr);
    ~TListaFotografiiForm() override;

    // Fills the strip for the plant; with aHnedUkazat the photo aVychoziFotka (else the first
    // entry) opens as soon as the strip is shown.
    void Nastav(const tDrevina &aDr, tFotka *aVychoziFotka, bool aHnedUkazat);
    const std::vector<tPolozka> &Seznam() const { return fSeznam; }
    QToolBar *Lista() const { return ToolBar; }
    // The line saying the plant has no pictures (shown only then).
    QLabel *ZpravaBezObrazku() const { return fBezObrazku; }
    QToolButton *Tlacitko(int index) const;
    void Klik(QToolButton *b);
    TProhlizecObrazkuForm *Prohlizec() const { return fProhlizec; }
    TProhlizecHtmlZaklad *ProhlizecHtml() const { return fProhlizecHtml; }

    // How a page reaches the desktop's browser (tests replace it); returns the previous one.
    using tOtevriStranku = std::function<bool(const QUrl &)>;
    static tOtevriStranku NastavOtevreniStranky(tOtevriStranku f);

    // The frameset that shows an atlas page under the atlas's own heading frame, written into
    // a folder only this user can read; its path.
    static QString ZapisRamyArborius(const QString &adresar, const QString &stranka);
    // The frameset's text for the atlas root and the page.
    static QString TextRamuArborius(const QString &adresar, const QString &stranka);

protected:
    void showEvent(QShowEvent *e) override;

private:
    // In the program's browser window, else in the desktop's.
    void OtevriStranku(const QString &stranka, const QString &nadpis);
    // In the desktop's browser, the status line saying why.
    void OtevriVProhlizeciSystemu(const QString &stranka, const QString &duvod);

    QString OrigCaption;
    std::vector<tPolozka> fSeznam;
    std::vector<QToolButton *> fTlacitka;
    QToolButton *PrvniTlacitko = nullptr;
    QToolButton *PrvniTlacitkoVychozi = nullptr;
    bool HnedUkazat = false;
    bool fUkazano = false;
    tDrevina Dr{};
    QToolBar *ToolBar;
    QLabel *fBezObrazku = nullptr;
    QPointer<TProhlizecObrazkuForm> fProhlizec;
    QPointer<TProhlizecHtmlZaklad> fProhlizecHtml;
};

namespace ListaFotografii {
// Opens the strip of the databank's plant (by its index) modally: the databank's "Obrázky".
void UkazObrazky(QWidget *rodic, int rostlina, tFotka *vychozi = nullptr);
} // namespace ListaFotografii
