// The main window's start: what it does once it is first shown, the command line and the
// hand-off from a second start, its placement on the screens, and the copies a run that
// ended badly left behind.
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMdiSubWindow>
#include <QScreen>
#include <QSettings>
#include <QWindow>
#include <algorithm>
#include <cstdio>

#include "core/Chyby.h"
#include "shell/ui/RamecekOkna.h"
#include "core/Slozky.h"
#include "core/UNIZpravy.h"
#include "shell/Prom.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/SouborProjektu.h"
#include "shell/NedavneSoubory.h"
#include "shell/SlozkyProgramu.h"
#include "shell/UzivatelskeSoubory.h"
#include "shell/ui/AutoLoadForm.h"
#include "shell/ui/HlavniOkno.h"
#include "shell/ui/OdeslaniInformaciForm.h"
#include "shell/ui/UvodniObrazovkaForm.h"
#include "shell/ui/nastaveni/DialogyNastaveni.h"

using namespace Qt::StringLiterals;

namespace {
std::function<QDate()> &Dnes() {
    static std::function<QDate()> f = [] { return QDate::currentDate(); };
    return f;
}

// The executable whose time stamp is the build date (tests give another file).
QString &SouborProgramu() {
    static QString s;
    return s;
}

// A switch: "-" first (a "/" begins an absolute path here).
bool JePrepinac(const QString &p) { return p.startsWith(u'-'); }
} // namespace

void THlavniOkno::ZpracujPrikazovouRadku(const QStringList &parametry) {
    for (qsizetype i = 0; i < parametry.size(); ++i) {
        const QString p = parametry.at(i).trimmed();
        if (p.isEmpty()) continue;
        if (JePrepinac(p)) {
            const QString jmeno = p.mid(1).toUpper();
            if (jmeno == u"C"_s || jmeno == u"D"_s) ++i;  // the switch's value follows
            continue;
        }
        try {
            // The name as the system gave it: any character but "/" and NUL may stand in it.
            const QString soubor = ResolveFilePath(parametry.at(i), SlozkaProjektu);
            if (JeSouborJizOtevren(soubor, false)) continue;
            if (const QString kopie = KopieTehozSouboru(soubor); !kopie.isEmpty()) {
                UNI::ZobrazUpozorneni(
                    u"Soubor \"%1\" nebyl otevřen: kopie automatického ukládání \"%2\" může obsahovat jeho novější "
                    u"stav. Kopie se nabídne znovu při příštím spuštění programu; soubor lze otevřít z nabídky "
                    u"Soubor."_s.arg(soubor, kopie));
                continue;
            }
            FileOpen0(soubor, false);
        } catch (const ExAbort &) {
        } catch (const ExHortana &e) {
            UNI::OhlasChybu(e.Zprava());
        }
    }
}

QString THlavniOkno::KopieTehozSouboru(const QString &soubor) const {
    // A copy stores the path of the file it was made of, as a project stores its own name: a
    // file of the same name in another folder is another project. A copy that cannot be read
    // so far is matched by its own name, "<eight letters> - <the file's name without
    // extension>.!prj": it may still be that file's newer state.
    const QString cesta = tRecentFiles::PorovnavaciCesta(soubor);
    const QString jmeno = QFileInfo(soubor).completeBaseName();
    for (const tAutoLoadPolozka &p : fAutoLoaded) {
        if (p.Otevrit || !QFileInfo::exists(p.Soubor)) continue;
        if (const QString puvodni = SouborProjektu::UlozenyNazev(p.Soubor); !puvodni.isEmpty()) {
            if (tRecentFiles::PorovnavaciCesta(puvodni) == cesta) return p.Soubor;
            continue;
        }
        const QString kopie = QFileInfo(p.Soubor).fileName();
        const qsizetype pomlcka = kopie.indexOf(u" - "_s);
        if (pomlcka >= 0 && kopie.mid(pomlcka + 3).chopped(5) == jmeno) return p.Soubor;
    }
    return {};
}

bool THlavniOkno::PrijmiParametry(const QStringList &parametry) {
    if (!fPlneInicializovano) return false;
    for (qsizetype i = 0; i < parametry.size(); ++i) {
        const QString p = parametry.at(i).trimmed();
        if (p.isEmpty()) continue;
        if (JePrepinac(p)) {
            // A folder given to -C or -D is the switch's value, never a project to open.
            const QString jmeno = p.mid(1).toUpper();
            if (jmeno == u"C"_s || jmeno == u"D"_s) ++i;
            continue;
        }
        try {
            const QString soubor = ResolveFilePath(parametry.at(i), SlozkaProjektu);
            if (!JeSouborJizOtevren(soubor, true)) FileOpen0(soubor, false);
        } catch (const ExAbort &) {
            break;
        } catch (const ExHortana &e) {
            // The rest of the hand-off is dropped after the first failure.
            UNI::OhlasChybu(e.Zprava());
            break;
        }
    }
    if (isMinimized()) showNormal();
    if (!isVisible()) show();
    raise();
    activateWindow();
    return true;
}

bool THlavniOkno::ZobrazitZobrazeni2(int sirkaPx, int dpi) {
    if (dpi <= 0) dpi = 96;
    return sirkaPx * 96 / dpi > 1280;
}

bool THlavniOkno::PoznamkaOStari(const QDate &dnes, const QDate &sestaveni) {
    return sestaveni.isValid() && sestaveni.daysTo(dnes) > 300;
}

QRect THlavniOkno::UmisteniNaObrazovce(const QRect &ulozene, const QList<QRect> &obrazovky, const QRect &primarni) {
    // The screen that holds most of the placement; outside every screen (a monitor was
    // removed) the primary one.
    QRect cil;
    long long nejvic = 0;
    for (const QRect &o : obrazovky) {
        const QRect spolecne = o.intersected(ulozene);
        const long long plocha = spolecne.isEmpty() ? 0 : 1LL * spolecne.width() * spolecne.height();
        if (plocha > nejvic) nejvic = plocha, cil = o;
    }
    if (cil.isEmpty()) cil = primarni;
    if (cil.isEmpty()) return ulozene;
    // The window fits that screen whole: a placement saved on a larger screen, or at another
    // scale, is made smaller and moved in, never left hanging over the edges.
    QRect r = ulozene;
    r.setSize(r.size().boundedTo(cil.size()));
    if (r.right() > cil.right()) r.moveRight(cil.right());
    if (r.bottom() > cil.bottom()) r.moveBottom(cil.bottom());
    if (r.left() < cil.left()) r.moveLeft(cil.left());
    if (r.top() < cil.top()) r.moveTop(cil.top());
    return r;
}

void THlavniOkno::NastavSouborProgramu(const QString &soubor) { SouborProgramu() = soubor; }

void THlavniOkno::NastavDnes(std::function<QDate()> dnes) {
    Dnes() = dnes ? std::move(dnes) : [] { return QDate::currentDate(); };
}

QDate THlavniOkno::DatumSestaveni() {
    // The day the program was linked, which every build that changes any part of it does
    // again: the executable's own time stamp (an installation keeps it). A compile-time date
    // would stay at the day its one source file was last compiled.
    const QFileInfo program(SouborProgramu().isEmpty() ? QCoreApplication::applicationFilePath() : SouborProgramu());
    const QDateTime zapsano = program.lastModified();
    if (zapsano.isValid()) return zapsano.date();
    return QLocale::c().toDate(QString::fromLatin1(__DATE__).simplified(), u"MMM d yyyy"_s);
}

void THlavniOkno::NactiUmisteni() {
    QSettings s;
    s.beginGroup(u"SOFTWARE/HTW/MainForm"_s);
    bool ok = s.contains(u"Maximized"_s);
    if (ok && s.value(u"Maximized"_s).toInt() != 1) {
        bool a = true, b = true, c = true, d = true;
        const QRect r(s.value(u"Left"_s).toInt(&a), s.value(u"Top"_s).toInt(&b), s.value(u"Width"_s).toInt(&c),
                      s.value(u"Height"_s).toInt(&d));
        ok = a && b && c && d && r.width() > 0 && r.height() > 0;
        if (ok) {
            QList<QRect> obrazovky;
            for (QScreen *sc : QGuiApplication::screens()) obrazovky << sc->availableGeometry();
            QScreen *prim = QGuiApplication::primaryScreen();
            setGeometry(UmisteniNaObrazovce(r, obrazovky, prim ? prim->availableGeometry() : r));
            // The placement counts the window without its frame, which the window manager adds
            // once it shows the window: the frame is then kept on the screen too.
            fHlidatRamecek = true;
            return;
        }
    }
    // Maximized; where no window manager maximizes, the window still covers the screen.
    if (QScreen *sc = screen()) setGeometry(sc->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
}

void THlavniOkno::SledujRamecek() {
    if (fSledujeRamecek || !windowHandle() || !windowHandle()->handle()) return;
    fSledujeRamecek = true;
    // A frame of another measure (the window no longer maximised, or just framed) is kept on
    // the screen whether or not the change of state has come yet.
    RamecekOkna::SledujZmeny(windowHandle(), this, [this] {
        HlidejRamecek();
    });
}

void THlavniOkno::HlidejRamecek(bool smiSkoncit) {
    SledujRamecek();
    // Watched until the frame is seen whole; a window moved back onto the screen is looked at
    // again when the window manager has answered.
    if (DrzRamecekNaObrazovce() == tRamecek::Cely && smiSkoncit) fHlidatRamecek = false;
}

THlavniOkno::tRamecek THlavniOkno::DrzRamecekNaObrazovce() {
    if (!isVisible() || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) return tRamecek::Neznamy;
    QWindow *okno = windowHandle();
    QScreen *s = okno ? okno->screen() : nullptr;
    if (!s) return tRamecek::Neznamy;
    // Known once the window manager has framed the window (without one there is no frame).
    const QMargins ramecek = RamecekOkna::Skutecny(okno);
    if (ramecek.isNull()) return tRamecek::Neznamy;
    const QRect obrazovka = s->availableGeometry();
    const QRect r = geometry();
    QRect ram = r.marginsAdded(ramecek);
    if (obrazovka.isEmpty() || obrazovka.contains(ram)) return tRamecek::Cely;
    const QSize okraje(ramecek.left() + ramecek.right(), ramecek.top() + ramecek.bottom());
    const QSize vel = r.size().boundedTo(obrazovka.size() - okraje).expandedTo(minimumSize());
    ram.setSize(vel + okraje);
    // Larger than the screen even so (its least size): its title bar stays on the screen.
    ram.moveLeft(std::max(obrazovka.left(), std::min(ram.left(), obrazovka.right() + 1 - ram.width())));
    ram.moveTop(std::max(obrazovka.top(), std::min(ram.top(), obrazovka.bottom() + 1 - ram.height())));
    setGeometry(QRect(ram.topLeft() + QPoint(ramecek.left(), ramecek.top()), vel));
    return tRamecek::Presunut;
}

void THlavniOkno::UlozUmisteni() {
    QSettings s;
    s.beginGroup(u"SOFTWARE/HTW/MainForm"_s);
    const QRect r = normalGeometry();
    s.setValue(u"Left"_s, r.left());
    s.setValue(u"Top"_s, r.top());
    s.setValue(u"Width"_s, r.width());
    s.setValue(u"Height"_s, r.height());
    s.setValue(u"Maximized"_s, isMaximized() ? 1 : 0);
}

void THlavniOkno::PoPrvnimZobrazeni() {
    // Each step on its own: a step that fails is reported and the start goes on, so that the
    // window always ends up ready for work and for the hand-off of a second start.
    const auto krok = [](const auto &f) {
        try {
            f();
        } catch (const ExAbort &) {
        } catch (const ExHortana &e) {
            UNI::OhlasChybu(e.Zprava());
        } catch (const std::exception &e) {
            UNI::OhlasChybu(QString::fromLocal8Bit(e.what()));
        }
    };
    krok([] { DialogyNastaveni::PouzijNastaveniProgramu(); });
    krok([this] { NactiUmisteni(); });
    krok([this] { ZkusZobrazitNovinky(); });
    // The copies of a run that ended badly come first, then the projects named on the
    // command line. A file never opens beside an older recovered state of itself: one whose
    // copy was recovered now is found open already, one whose copy is kept for the next
    // start stays closed and the user is told why. Copies of other projects hold nothing back.
    krok([this] { ObnovAutoUlozene(); });
    krok([this] { ZpracujPrikazovouRadku(ParametryPrikazoveRadky()); });
    krok([this] {
        if (SeznamOken().empty()) NovyProjekt();
        const auto okna = SeznamOken();
        if (!okna.empty())
            if (auto *w = dynamic_cast<QWidget *>(okna.front()))
                if (auto *sw = qobject_cast<QMdiSubWindow *>(w->parentWidget())) sw->showMaximized();
    });
    // The welcome screen, when the user keeps it on, greets a start that brought no project.
    krok([this] {
        if (PocetProjektu() <= 1 && (PocetProjektu() == 0 || !Projekt(0)->ZadalNazevSouboru) &&
            std::none_of(fAutoLoaded.begin(), fAutoLoaded.end(), [](const auto &p) { return p.Otevrit; }) &&
            TUvodniObrazovkaForm::ZobrazovatPoSpusteni())
            UkazUvodniObrazovku(true, true, true);
    });
    krok([this] {
        if (QScreen *s = screen(); s && s->depth() <= 8)
            UNI::ZobrazUpozorneni(
                u"Barevná hloubka monitoru by měla být nejméně 15 bitů, jinak bude prostorové zobrazení pravděpobodně "
                u"zobrazeno chybně. Aktuální barevná hloubka: %1 b.\n\nPřestože nyní můžete v práci se Hortanou "
                u"pokračovat, doporučujeme program ukončit a v nastavení obrazovky barevnou hloubku změnit."_s.arg(s->depth()));
    });
    krok([] {
        const QDate sestaveni = DatumSestaveni();
        if (PoznamkaOStari(Dnes()(), sestaveni))
            UNI::ZobrazUpozorneni(u"Verze Hortany, kterou používáte (%1), byla vytvořena %2. %3. %4. Doporučujeme "
                                  u"stáhnout si aktualizace z webových stránek výrobce."_s.arg(VerzeProgramuText())
                                      .arg(sestaveni.day())
                                      .arg(sestaveni.month())
                                      .arg(sestaveni.year()));
    });
    // The switch panel's other choices are the plant quiz; without it the start is "design".
    krok([this] {
        if (KvizRostlinJe()) UkazPrepinaciPanel();
    });
    // The yearly question comes last, once the user's work is open.
    krok([this] {
        if (TOdeslaniInformaciOPocitaciForm::JeNaRade(Dnes()())) UkazOdeslaniInformaci();
    });
    fPlneInicializovano = true;
}

bool THlavniOkno::ObnovAutoUlozene() {
    fAutoLoaded = AutoLoaded::NajdiKopie(SlozkaAutoSave);
    if (fAutoLoaded.empty()) return false;
    bool ok = false;
    {
        TAutoLoadForm f(this);
        f.Nastav(&fAutoLoaded, SlozkaAutoSave);
        ok = f.exec() == QDialog::Accepted;
    }
    // Only the copies opened now go, at the orderly close. One cancelled or left unchecked
    // means "not now": it may hold the only state of work never saved, so it stays on disk
    // and is offered again at the next start. Only "Označený soubor vymazat" deletes a copy.
    for (tAutoLoadPolozka &p : fAutoLoaded) {
        if (!ok || !p.Otevrit) {
            p.Otevrit = false;
            continue;
        }
        try {
            FileOpen0(p.Soubor, true);
        } catch (const ExAbort &) {
            p.Otevrit = false;
        } catch (const ExHortana &e) {
            // A copy that does not open stays on disk; its message is shown and the rest open.
            p.Otevrit = false;
            UNI::OhlasChybu(e.Zprava());
        }
    }
    return true;
}

void THlavniOkno::SmazObnovene() {
    for (tAutoLoadPolozka &p : fAutoLoaded) {
        if (!p.Otevrit) continue;
        QFile f(p.Soubor);
        if (f.exists() && !f.remove()) {
            const QString chyba = u"Soubor %1 nelze odstranit: %2"_s.arg(p.Soubor, f.errorString());
            if (fBezDotazu) std::fprintf(stderr, "Hortana: %s\n", qPrintable(chyba));
            else UNI::ZobrazUpozorneni(chyba);
        }
        p.Otevrit = false;
    }
}
