// The main window's status bar: its panes and the buttons beside them, and the information
// pane that describes the selection of the active window.
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QStatusTipEvent>
#include <QWindowStateChangeEvent>
#include <QLocale>
#include <QStatusBar>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>

#include "core/UNIText.h"
#include "core/UNIDatum.h"
#include "planview/ui/Obsluha.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/ObjektHT.h"
#include "project/KodyPrvku.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/PrvekPudorysu.h"
#include "project/Vrstvy.h"
#include "shell/ui/HlavniOkno.h"
#include "terrain3d/Teren.h"
#include "terrain3d/TerenVykopy.h"

using namespace Qt::StringLiterals;

bool THlavniOkno::event(QEvent *e) {
    // A hint shown in the status bar hides every pane and button of the bar until the hint is
    // cleared. Shown for a button of the bar itself it hid the very button under the pointer,
    // so that the click fell on the bare bar, and the bar stayed empty until a menu cleared
    // it. Buttons show their hints as tool tips; the bar shows the hints of menu items only,
    // while the menu is open, and clearing a hint is always let through.
    if (e->type() == QEvent::StatusTip && !static_cast<QStatusTipEvent *>(e)->tip().isEmpty() &&
        !qobject_cast<QMenu *>(QApplication::activePopupWidget()))
        return true;
    if (e->type() == QEvent::Resize && !isMinimized()) OmezZalozkyOken();
    const bool vysledek = QMainWindow::event(e);
    if (e->type() == QEvent::Show) SledujRamecek();
    if (e->type() == QEvent::WindowStateChange) {
        // No longer maximised (a double click on the title bar): the size the window returns
        // to may have been the whole screen's, its title bar then above the screen's top.
        const auto stav = static_cast<QWindowStateChangeEvent *>(e)->oldState();
        const Qt::WindowStates cely = Qt::WindowMaximized | Qt::WindowFullScreen;
        // The window manager's answer comes before or after this: the normal size (a move or
        // resize) and the frame of a window no longer maximised (RamecekOkna::SledujZmeny).
        if ((stav & cely) && !(windowState() & (cely | Qt::WindowMinimized))) {
            fHlidatRamecek = true;
            HlidejRamecek(false);
        }
    }
    // A window shown where its placement put it gets no move: its frame is known when the
    // window manager gives it the keyboard.
    if (fHlidatRamecek && (e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::WindowActivate))
        HlidejRamecek();
    return vysledek;
}

void THlavniOkno::OmezZalozkyOken() {
    // A window's tab is at most a sixth of the main window wide, its caption shortened at the
    // end: long project and layout names would otherwise push most tabs out of sight.
    auto *tab = fMdi ? fMdi->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!tab) return;
    tab->setElideMode(Qt::ElideRight);
    tab->setExpanding(false);
    const int nejvic = std::max(60, width() / 6);
    if (tab->property("hortanaMaxSirka").toInt() == nejvic) return;
    tab->setProperty("hortanaMaxSirka", nejvic);
    tab->setStyleSheet(u"QTabBar::tab { max-width: %1px; }"_s.arg(nejvic));
}

void THlavniOkno::VytvorStavovyRadek() {
    // Each pane with the buttons that change what it shows, then the guide lines and the
    // snapping kinds; every button is its action, so it is enabled and checked as the action.
    QStatusBar *sb = statusBar();
    auto tlacitko = [this, sb](const char *akce) {
        auto *b = new QToolButton(sb);
        b->setObjectName(u"tb"_s + QString::fromLatin1(akce).mid(1));
        b->setDefaultAction(fAkce.value(QString::fromLatin1(akce)));
        b->setAutoRaise(true);
        b->setIconSize(QSize(16, 16));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setFocusPolicy(Qt::NoFocus);
        sb->addWidget(b);
        return b;
    };
    auto pane = [this, sb](const char *n, int sirka) {
        auto *l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(n));
        l->setMinimumWidth(sirka);
        l->installEventFilter(this);
        sb->addWidget(l);
        fStav.insert(QString::fromLatin1(n), l);
    };
    tlacitko("aVyberSouradnehoSystemu");
    pane("Souradnice", 60);
    // Room from the start for the longest usual text (the national grid's seven digits with
    // a height): the buttons to the right do not jump aside as the pointer moves.
    {
        QLabel *l = fStav.value(u"Souradnice"_s);
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(u"Y=-743 210,55 X=-1 043 210,55 Z=312,55"_s) +
                           l->contentsMargins().left() + l->contentsMargins().right() + 4);
    }
    pane("Meritko", 60);
    tlacitko("aUbratRok");
    pane("Stari", 60);
    tlacitko("aPridatRok");
    tlacitko("aUbratMesic");
    pane("Mesic", 60);
    tlacitko("aPridatMesic");
    tlacitko("aUbratCas");
    pane("Cas", 60);
    tlacitko("aPridatCas");
    pane("Rastr", 60);
    tlacitko("aRastrPosunPocatku");
    tlacitko("aRastrZmenaUhlu");
    pane("Zmeneno", 60);
    for (const char *a : {"aVodiciCaryD", "aVodiciCaryX", "aVodiciCaryY", "aVodiciCaryU", "aVodiciCaryV",
                          "aVodiciCaryNic", "aVodiciCaryPrichytavat", "aPrichytavaniVrchol", "aPrichytavaniOblouk",
                          "aPrichytavaniBodVlozeni", "aPrichytavaniCara"})
        tlacitko(a);
    sb->installEventFilter(this);
}

void THlavniOkno::ObnovStatus() {
    IFormularOkna *o = AktivniOkno();
    ObnovStatus(o ? o->Okno().Projekt : nullptr, o);
}

void THlavniOkno::UkazStavOkna(IFormularOkna *okno) {
    if (auto *f = dynamic_cast<TZobrazeniForm *>(okno)) f->UKAZ_STAV();
    tProjekt *p = okno ? okno->Okno().Projekt : nullptr;
    if (p) {
        UkazStari(p);
        UkazMesic(p);
        UkazCas(p);
        UkazZmeneno(p->Zmeneno());
    }
    // The information pane describes this window's project, not the one left behind (another
    // project's selection, or none in a new project).
    ObnovStatus(p, okno);
}

void THlavniOkno::UkazSouradnice(const QString &text) {
    QLabel *l = fStav.value(u"Souradnice"_s);
    l->setText(text);
    // The text changes at every mouse move and every 3D frame. A label of a free size would lay
    // the status line out anew each time and, through it, the whole main window, whose panes
    // and their dividers Qt then paints and composes once more after the frame. Of a fixed
    // size it does none of that: the panel grows when a text needs more room and does not
    // shrink, so the panels beside it stay in place.
    const QSize potreba = l->sizeHint();
    const int sirka = std::max({potreba.width(), l->minimumWidth(), 60});
    if (l->minimumWidth() != l->maximumWidth() || sirka > l->maximumWidth() || potreba.height() != l->maximumHeight())
        l->setFixedSize(sirka, potreba.height());
}
void THlavniOkno::UkazMeritko(const QString &text) {
    QLabel *l = fStav.value(u"Meritko"_s);
    l->setText(text);
    // A crowded status line gives each pane no more than its minimum: the scale pane keeps room
    // for its whole text (a 3D window's scale has decimals), and only grows.
    const int potreba = l->fontMetrics().horizontalAdvance(text) + l->contentsMargins().left() +
                        l->contentsMargins().right() + 2 * l->margin() + 4;
    if (potreba > l->minimumWidth()) l->setMinimumWidth(potreba);
}
void THlavniOkno::UkazRastr(const QString &text) { fStav.value(u"Rastr"_s)->setText(text); }
QString THlavniOkno::TextPanelu(const QString &nazev) const {
    QLabel *l = fStav.value(nazev);
    return l ? l->text() : QString();
}

void THlavniOkno::UkazStari(tProjekt *p) {
    if (!p) return;
    fStav.value(u"Stari"_s)->setText(p->Vykres.Realna ? UNI::PocetRokuTextInt(p->Vykres.Stari)
                                                      : u"%1 %"_s.arg(p->Vykres.PomVelikost));
}

void THlavniOkno::UkazMesic(tProjekt *p) {
    if (!p) return;
    fStav.value(u"Mesic"_s)->setText(UNI::NazevMesice(p->Vykres.AktMesic));
}

void THlavniOkno::UkazCas(tProjekt *p) {
    if (!p) return;
    QString t = u"%1:%2"_s.arg(p->Stiny.Cas.Hodiny).arg(p->Stiny.Cas.Minuty, 2, 10, QLatin1Char('0'));
    if (p->AnimaceStinuAktivni) t = u"*"_s + t + u"*"_s;
    fStav.value(u"Cas"_s)->setText(t);
}

void THlavniOkno::UkazZmeneno(bool zmeneno) { fStav.value(u"Zmeneno"_s)->setText(zmeneno ? u"Změněn"_s : QString()); }

void THlavniOkno::NeukazujNic() {
    for (QLabel *l : fStav) l->clear();
}

void THlavniOkno::ObnovStatus(tProjekt *projekt, IFormularOkna *okno) {
    fInfoPrj = projekt;
    fInfoOkno = okno;
    QString info1, info2, vrstva, kategorie;
    QString kratka1 = u"Plocha označených:"_s, kratka2 = u"-"_s;
    // A mouse tool at work (a measure) gives the two main lines; the selection then only
    // fills what the tool left empty.
    QString nastroj1, nastroj2;
    if (auto *f = dynamic_cast<TZobrazeniForm *>(okno); projekt && f && f->NastrojAktivni())
        f->Obsluha()->DejInformace(nastroj1, nastroj2);
    if (projekt && projekt->Vyber.Count() > 0) {
        tObjektHT *posledni = projekt->Vyber.LastItem();
        tWhoAmi kdo;
        posledni->WhoAmI(&kdo, projekt);
        auto velke = [](QString s) {
            if (!s.isEmpty()) s[0] = s[0].toUpper();
            return s;
        };
        info1 = velke(kdo.Info1);
        info2 = velke(kdo.Info2);
        // Only a placed plan element names its layer: the pane is where the user moves the
        // selection to another layer, and a terrain point or edge has none to move between.
        if (dynamic_cast<tPrvekPudorysu *>(posledni) && posledni->Vrstva >= 0 && posledni->Vrstva < projekt->Vrstvy.Count())
            vrstva = projekt->Vrstvy.NazevVrstvy(posledni->Vrstva);
        // The category's name is that of the finer (line-style) category: the coarse group
        // only tells new plantings from existing ones and would name a path a conifer.
        kategorie = kdo.KKat > 0 ? PlantCategoryName(kdo.KKat) : QString();
        if (projekt->Vyber.Count() > 1) kategorie = u"(%1) "_s.arg(projekt->Vyber.Count()) + kategorie;
        // Written as the element lines above write an area: no thousands grouping.
        kratka2 = UNI::CisloMistne(projekt->Vyber.DejCelkovouPlochu(), 2) + u" m²"_s;
    }
    // A terrain window showing cut and fill reports the volumes against the initial terrain.
    if (projekt && okno && okno->Okno().Info.fTypOkna == toTeren)
        if (auto *teren = dynamic_cast<tTeren *>(okno->Okno().Info.fTer)) {
            // With nothing selected, the entry tool says what to click.
            if (projekt->Vyber.Count() == 0) {
                if (teren->Zadavani == ztBod) {
                    info1 = u"Klepnutím zadáte bod terénu."_s;
                } else if (teren->Zadavani == ztUseckaHrana || teren->Zadavani == ztUseckaOblouk) {
                    info1 = u"Úsečka: táhněte od bodu k bodu"_s;
                    info2 = u"nebo klepněte na oba body."_s;
                }
            }
            const auto vykopy = TerenVykopy::RadkyInformaci(*teren, projekt);
            if (!vykopy.first.isEmpty()) {
                kratka1 = vykopy.first;
                kratka2 = vykopy.second;
            }
        }
    if (!nastroj1.isEmpty()) info1 = nastroj1;
    if (!nastroj2.isEmpty()) info2 = nastroj2;
    const QString radky[6] = {info1, info2, vrstva, kategorie, kratka1, kratka2};
    for (int i = 0; i < 6; ++i) fInfoRadky[i]->setText(radky[i]);
}

void THlavniOkno::UkazVrstvu(const QString &text) { fInfoRadky[2]->setText(text); }

QStringList THlavniOkno::RadkyInformaci() const {
    QStringList l;
    for (QLabel *r : fInfoRadky) l << r->text();
    return l;
}
