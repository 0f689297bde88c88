#pragma once
// The browser window of the HTML atlases' pages, on Qt WebEngine. Only the program and the
// window's own test link this library: the engine is large, and loading it sets up a shared
// OpenGL context in every process that links it.
#include <QPointer>
#include <QRect>

#include "plantdb/ui/ProhlizecHtmlZaklad.h"

class QWebEngineView;

class TProhlizecHtmlForm : public TProhlizecHtmlZaklad {
    Q_OBJECT
public:
    explicit TProhlizecHtmlForm(QWidget *parent = nullptr);
    ~TProhlizecHtmlForm() override;

    bool NASTAV(int Horni, const QString &Obrazek, QWidget *aCloseHandle, const QString &Nadpis) override;
    QString Prekazka() const override;

    // Why the engine would not start with these facts: run by the superuser (whose sandbox the
    // engine refuses, ending the whole process) unless the chromium switches or the variable
    // turn the sandbox off. Empty when it can start.
    static QString PrekazkaPro(bool spravce, const QByteArray &prepinace, bool promennaBezIzolace);
    // The window's frame rectangle in a work area: below its top by horni, the work area's
    // width less 30 pixels, down to the work area's bottom (the client at least 40 high), and
    // centred; ramecek is what the window frame adds to the client.
    static QRect SpocitejUmisteni(const QRect &plocha, int horni, QSize ramecek);

    // The page's own title once it arrived (empty before), and whether the page has loaded.
    const QString &TitulekStranky() const { return fTitulekStranky; }
    bool Nacteno() const { return fNacteno; }
    QWebEngineView *Prohlizec() const { return fProhlizec; }

protected:
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;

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
};

// Installs the window as the photo strip's browser; the undoing puts back the one before.
void RegistrujProhlizecHtml();
void OdregistrujProhlizecHtml();
