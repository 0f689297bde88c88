#pragma once
// The browser window of the HTML atlases' pages, on Qt WebEngine, and the module that hands it
// to the program. Built into a module of its own that links Qt alone (see its CMakeLists.txt).
#include <QObject>
#include <QPointer>

#include "plantdb/ui/ProhlizecHtmlZaklad.h"

class QWebEngineView;

class TProhlizecHtmlForm : public TProhlizecHtmlZaklad {
    Q_OBJECT
    // The page's own title once it arrived (empty before), and whether the page has loaded.
    Q_PROPERTY(QString titulekStranky READ TitulekStranky)
    Q_PROPERTY(bool nacteno READ Nacteno)
public:
    explicit TProhlizecHtmlForm(QWidget *parent = nullptr);
    ~TProhlizecHtmlForm() override;

    bool NASTAV(int Horni, const QString &Obrazek, QWidget *aCloseHandle, const QString &Nadpis) override;
    QString Prekazka() const override;

    const QString &TitulekStranky() const { return fTitulekStranky; }
    bool Nacteno() const { return fNacteno; }

protected:
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void moveEvent(QMoveEvent *e) override;

private:
    void Umisti();
    void Selhani(const QString &duvod);

    QWebEngineView *fProhlizec;
    QPointer<QWidget> fZavritS;
    QString fStranka, fTitulekStranky;
    int fHorni = 0;
    bool fNacteno = false;
    // Closed by the program because the page could not show: the strip stays.
    bool fZavrenoSelhanim = false;
    // The frame the window was last placed with: once the window manager has framed the window,
    // it is placed again with the real frame, so that it ends at the screen's bottom.
    QSize fUmistenoSRameckem{-1, -1};
};

class TProhlizecHtmlModul : public QObject, public IProhlizecHtmlModul {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID IProhlizecHtmlModul_iid)
    Q_INTERFACES(IProhlizecHtmlModul)
public:
    TProhlizecHtmlZaklad *VytvorProhlizec(QWidget *rodic) override { return new TProhlizecHtmlForm(rodic); }
};
