#pragma once
// The program's browser window for the pages of the HTML atlases, as the photo strip sees it.
// The window itself stands on a web engine, a large library that only the program links: the
// program installs its maker at start-up, and where none is installed (or it cannot run here)
// the strip hands the page to the desktop's browser.
#include <QString>
#include <QWidget>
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

namespace ProhlizecHtml {
using tVytvor = std::function<TProhlizecHtmlZaklad *(QWidget *rodic)>;
// Installs the maker of the browser window and returns the previous one (empty: none).
tVytvor NastavVytvoreni(tVytvor f);
const tVytvor &Vytvoreni();
// Shows a short message in the status line of the program's main window, where there is one.
void HlaseniVeStavovemRadku(const QString &text);
} // namespace ProhlizecHtml
