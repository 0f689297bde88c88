#pragma once
// The program's browser window for the pages of the HTML atlases, as the photo strip sees it.
// The window itself stands on a web engine, a large library kept out of the program: it sits in
// a module of its own that is loaded the first time an atlas page opens. Where the module is
// missing, cannot load, or the engine cannot run here, the strip hands the page to the desktop's
// browser.
#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtPlugin>
#include <algorithm>
#include <functional>

class TProhlizecHtmlZaklad : public QWidget {
public:
    using QWidget::QWidget;
    // Sets the caption and the top edge (below the strip, from the top of the screen's work
    // area), opens the page, sizes the window to the screen's width less 30 pixels and the
    // height below its top, and centres it. When the window closes, zavritS closes with it.
    // False, with nothing shown, when the browser cannot run on this computer.
    virtual bool NASTAV(int Horni, const QString &Obrazek, QWidget *zavritS, const QString &Nadpis) = 0;
    // Why the browser cannot run here (empty when it can).
    virtual QString Prekazka() const = 0;

    // Told when a page turned out not to show after all (the browser's renderer ended): the page
    // and the reason. The window has closed itself then, without closing zavritS.
    std::function<void(const QString &stranka, const QString &duvod)> Selhalo;
};

// What the browser's module hands the program: the maker of its window. The module links only
// Qt and the engine, nothing of the program, so everything it shares with the program is in
// this header.
class IProhlizecHtmlModul {
public:
    virtual ~IProhlizecHtmlModul() = default;
    virtual TProhlizecHtmlZaklad *VytvorProhlizec(QWidget *rodic) = 0;
};
#define IProhlizecHtmlModul_iid "cz.htw.Hortana.ProhlizecHtml/1"
Q_DECLARE_INTERFACE(IProhlizecHtmlModul, IProhlizecHtmlModul_iid)

namespace ProhlizecHtml {
using tVytvor = std::function<TProhlizecHtmlZaklad *(QWidget *rodic)>;
// Installs the maker of the browser window and returns the previous one (empty: none).
tVytvor NastavVytvoreni(tVytvor f);
const tVytvor &Vytvoreni();
// A maker that loads the browser's module from the first of the files that loads, the first
// time it is asked; when none loads it makes nothing and ChybaVytvoreni() says why.
tVytvor VytvoreniZModulu(const QStringList &soubory);
// Where the program looks for the module: beside the program, then in the installed library
// folder.
QStringList SouboryModulu();
// Why the last maker made no window (empty when it made one).
QString ChybaVytvoreni();
// Called before the application object is made: the engine in the module, loaded long after
// the start, needs Qt's shared OpenGL context, which only the application's start sets up
// (without it the engine's first page ends the program).
void PripravAplikaci();
// Shows a short message in the status line of the program's main window, where there is one.
void HlaseniVeStavovemRadku(const QString &text);

// Why the engine must not be started in this run, asked before anything of it is created:
// started by the superuser with its sandbox on, the engine ends the whole process at once, and
// after its renderer has failed once it is not tried again. Empty when it may start.
QString PrekazkaSpusteni();
// Remembers for the rest of the run that the engine's renderer failed.
void ZaznamenejSelhani(const QString &duvod);

// Why the engine would not start with these facts: run by the superuser (whose sandbox the
// engine refuses, ending the whole process) unless the chromium switches or the variable turn
// the sandbox off. Empty when it can start.
inline QString PrekazkaPro(bool spravce, const QByteArray &prepinace, bool promennaBezIzolace) {
    if (!spravce || promennaBezIzolace) return {};
    for (const QByteArray &p : prepinace.simplified().split(' '))
        if (p == "--no-sandbox") return {};
    return QStringLiteral("program běží pod správcem systému, pod kterým se izolovaný prohlížeč nespustí");
}
inline constexpr const char *kPrepinaceJadra = "QTWEBENGINE_CHROMIUM_FLAGS";
inline constexpr const char *kBezIzolace = "QTWEBENGINE_DISABLE_SANDBOX";

// The window's frame rectangle in a work area: below its top by horni, the work area's width
// less 30 pixels, down to the work area's bottom (the client at least 40 high), and centred;
// ramecek is what the window frame adds to the client.
inline QRect SpocitejUmisteni(const QRect &plocha, int horni, QSize ramecek) {
    constexpr int kUbratZeSirky = 30;
    constexpr int kNejmensiVyska = 40;
    const int sirka = plocha.width() - kUbratZeSirky;
    const int vyska = std::max(kNejmensiVyska + ramecek.height(), plocha.height() - horni);
    return QRect(plocha.left() + (plocha.width() - sirka) / 2, plocha.top() + horni, sirka, vyska);
}
} // namespace ProhlizecHtml
