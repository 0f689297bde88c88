// Save and open again, field by field: every field of every element and settings dialog the
// sample garden reaches is given a value of its own as the user gives it (a number typed
// character by character with every digit, a text with Czech letters, the next entry of a
// list, a box ticked, another radio button, another colour picked in the swatch's picker,
// another material), then OK. The dialogs then show what the user set; the project is saved by
// "Uložit" (Ctrl+S), closed, and opened again from the list of files opened last, and every
// dialog must show again what it showed before the save: a field the writer puts in another's
// place, writes from a default or in an order of its own fails, named with its dialog, the
// field and both values. What the dialogs do not show (the layers' display order and colour
// distinction, the section colours of the irrigation labels, the snapping switches, ...) is set
// directly and compared record by record in the case below the sweep; what neither reaches is
// listed with the reason.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QToolButton>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "KazdePoleDialogu.h"
#include "common/Cekani.h"

namespace UlozitAOtevrit_ {

using namespace KazdePoleDialogu;

// The cases the dialogs are dealt out among.
constexpr int kCasti = 4;

// What the project stores that neither the dialogs of the sweep nor the records of the case
// below it set, with the reason; a command named here must not be one the sweep walks (it
// would then be swept, not left out), and each must still be a command of the program.
struct tNedosazeno {
    const char *zaznam;
    const char *akce;  // the command that shows it, or empty
    const char *duvod;
};
const std::vector<tNedosazeno> kNedosazeno{
    {"what a picker button holds (a line style, a hatch, a symbol, a profile)", "",
     "the sweep reads the fields of the element's own dialog; a picker's value shows only inside the picker"},
    {"the materials a new wall, path or low wall offers next", "",
     "set by a new element's dialog, which places an element at every opening"},
    {"the plant numbers given by hand", "", "dragged in the plan with the numbering panel, no dialog"},
    {"the inventory, budget, flowering overview and element list settings", "aPrehledKveteni",
     "set in their report windows, which print rather than keep fields"},
    {"the stored camera of the last axonometry and perspective", "", "set by the 3D windows' camera, which the offscreen sweep does not open"},
    {"the attached DXF drawings and map services", "", "attached through the file chooser and a network service"},
};

// Fields the sweep leaves as they are, by the dialog's class and the field's object name, with
// the reason: what they do would take away what other dialogs of the same part show.
const std::map<std::pair<QString, QString>, const char *> kNenastavovane{
    {{QStringLiteral("TTerenCfgForm"), QStringLiteral("aOdstranit")},
     "removes the marked terrain model with its window, whose points and segments the same part sets and compares"},
};

// Fields that, opened again after OK, show other than what the sweep set in them, by the
// dialog's class and the field's object name, with the reason; a listed field that shows what
// was set fails, so that the entry goes once the reason no longer holds.
const std::map<std::pair<QString, QString>, const char *> kJinakPoOk{
    {{QStringLiteral("TAltanForm"), QStringLiteral("eVyskaSten")},
     "walls never rise above the gazebo's own height, and the sweep gives the walls more than it gives the gazebo"},
    {{QStringLiteral("TOblastTiskuForm"), QStringLiteral("eBarvaRamecku")},
     "the frame's colour is the frame itself: with \"Rámeček\" unticked, as the sweep leaves it, the area keeps no colour"},
    {{QStringLiteral("TPohledAxonometrieForm"), QStringLiteral("eStredY")},
     "the centre is taken with the elevation the view had before, then worked out again for the new elevation the "
     "sweep sets in the same dialog, so that the garden point at the picture's centre stays"},
    {{QStringLiteral("TCislovaniRostlinForm"), QStringLiteral("bZafixovat")},
     "the table of fixed numbers shows the kind of numbering chosen on its page only when the dialog opens again"},
    {{QStringLiteral("TZmenaVelikostiForm"), QStringLiteral("eHodnotaCislo")},
     "resizes the selection once: the dialog opens at 100 % whatever was applied last"},
};

// Dialogs whose OK refuses every field set at once, with the reason; any other dialog that
// refuses them fails the sweep, and a listed one that takes them fails too.
const std::map<QString, const char *> kOdmitaVse{
    {QStringLiteral("TRozvrzeniPrizpusobitForm"),
     "fits a layout's sheet to its items, an action with no record of its own: the sweep unticks both its directions, "
     "and with neither there is nothing to fit; the sheet's size it sets is the layout parameters' field, compared there"},
};

// Types text as the user does, character by character; a letter outside ASCII (the Czech ones)
// comes as the key event the keyboard sends for it.
void NapisCesky(QWidget *w, const QString &text) {
    for (const QChar ch : text) {
        if (ch.unicode() < 128) QTest::keyClicks(w, QString(ch));
        else QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// A text field cleared (Ctrl+A) and given the new text, after a click into it.
void Prepis(QLineEdit *e, const QString &text) {
    QTest::mouseClick(e, Qt::LeftButton);
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) QTest::keyClick(e, Qt::Key_Delete);
    else NapisCesky(e, text);
}

// The value of its own a field gets: a number every digit of a double can tell from the one it
// shows, in the field's own range where the range keeps it (the same order of magnitude), a
// whole number another whole one; a text something Czech added. The k-th field of a dialog
// gets other digits than the one before it, so that two fields swapped by a writer differ.
QString VlastniText(const QString &puvodni, int k) {
    const QString t = puvodni.trimmed();
    const bool carka = t.contains(QLatin1Char(','));
    bool cislo = false;
    const double v = QLocale::c().toDouble(QString(t).replace(QLatin1Char(','), QLatin1Char('.')), &cislo);
    if (!cislo) return t + QStringLiteral(" Žluťoučký kůň %1").arg(k + 1);
    bool cele = false;
    t.toLongLong(&cele);
    if (cele) return QString::number(qint64(v) + 1 + k % 3);
    const double n = v != 0 ? v * (1.0123456789 + 0.0001234567 * k) : 0.1234567891 + 0.0102030405 * k;
    QString s = QLocale::c().toString(n, 'g', 12);
    if (carka) s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

// One field of a dialog: its name as the user finds it, what it showed when the dialog opened,
// and what it showed once the user set it.
struct tPole {
    size_t index;
    QString jmeno;
    QString puvodni, nastaveno;
};

// One dialog of the sweep: where it comes from and its fields as set.
struct tDialog {
    const tZdroj *zdroj;
    QString titulek, trida;
    std::vector<tPole> pole;
    QStringList pred, jmenaPred;  // what every field showed on opening after OK (what the user set), and their names
    QStringList seznamyPuvodni, seznamyPred;
    QStringList jmenaNastaveni;  // the fields' names as the dialog showed them when it was set  // the rows of its lists on the first opening, after OK
    QStringList poOk, jmenaPoOk;  // what the dialog showed opened again right after its own OK, before another was set
};

// The lists and tables of the dialog's own window, in the order the dialog made them.
std::vector<QAbstractItemView *> SeznamyDialogu(QDialog &d) {
    std::vector<QAbstractItemView *> s;
    for (QAbstractItemView *l : d.findChildren<QAbstractItemView *>())
        if (l->window() == &d && l->model() && !qobject_cast<QComboBox *>(l->parentWidget()) && !l->parentWidget()->inherits("QComboBoxPrivateContainer"))
            s.push_back(l);
    return s;
}

// What a list or table shows: every row's cells (their text, tick and colour) in order.
QString ObsahSeznamu(QAbstractItemView *l) {
    QStringList radky;
    QAbstractItemModel *m = l->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList bunky;
        for (int c = 0; c < m->columnCount(); ++c) {
            const QModelIndex i = m->index(r, c);
            QString b = i.data(Qt::DisplayRole).toString();
            if (const QVariant v = i.data(Qt::CheckStateRole); v.isValid()) b += QStringLiteral(" [%1]").arg(v.toInt());
            if (const QVariant v = i.data(Qt::DecorationRole); v.canConvert<QColor>() && v.typeId() == QMetaType::QColor)
                b += QStringLiteral(" (%1)").arg(v.value<QColor>().name(QColor::HexArgb));
            if (const QVariant v = i.data(Qt::BackgroundRole); v.isValid() && v.canConvert<QColor>())
                b += QStringLiteral(" {%1}").arg(v.value<QColor>().name(QColor::HexArgb));
            bunky << b;
        }
        radky << bunky.join(QLatin1Char('\t'));
    }
    return (l->objectName().isEmpty() ? QString::fromLatin1(l->metaObject()->className()) : l->objectName()) + QStringLiteral(": ") +
           radky.join(QStringLiteral(" | "));
}

QStringList SeznamyJakoText(QDialog &d) {
    QStringList s;
    for (QAbstractItemView *l : SeznamyDialogu(d)) s << ObsahSeznamu(l);
    return s;
}

// The dialog's button that moves the current row of a list up ("Nahoru", "Posunout nahoru").
QAbstractButton *TlacitkoNahoru(QDialog &d) {
    for (QAbstractButton *b : d.findChildren<QAbstractButton *>()) {
        if (b->window() != &d || !b->isVisible()) continue;
        QString t = b->text();
        if (auto *tb = qobject_cast<QToolButton *>(b); tb && tb->defaultAction()) t = tb->defaultAction()->text();
        t.remove(QLatin1Char('&'));
        if (t == QStringLiteral("Nahoru") || t == QStringLiteral("Posunout nahoru")) return b;
    }
    return nullptr;
}

// A list the dialog lets the user reorder put in another order: its last row clicked with the
// pointer, then "Nahoru" (the row before it goes below it).
void PreradSeznamy(QDialog &d) {
    QAbstractButton *nahoru = TlacitkoNahoru(d);
    if (!nahoru) return;
    for (QAbstractItemView *l : SeznamyDialogu(d)) {
        UkazStranku(l);
        QCoreApplication::processEvents();
        if (!l->isVisible() || !l->isEnabled() || l->model()->rowCount() < 2) continue;
        const QModelIndex posledni = l->model()->index(l->model()->rowCount() - 1, 0);
        l->scrollTo(posledni);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(posledni).center());
        QCoreApplication::processEvents();
        if (!nahoru->isVisible() || !nahoru->isEnabled()) continue;
        const QString pred = ObsahSeznamu(l);
        QTest::mouseClick(nahoru, Qt::LeftButton, {}, nahoru->rect().center());
        QCoreApplication::processEvents();
        if (ObsahSeznamu(l) != pred) return;
    }
}

// The fields of the dialog the source opens, read as they show, and its lists (empty when it
// opened none).
QStringList Precti(tZahradaVHlavnimOkne &z, const tZdroj &zdroj, QStringList *jmena = nullptr, QStringList *seznamy = nullptr) {
    QStringList hodnoty;
    // A row added through a list's dialog shows again through the list's "Upravit".
    tZdroj cteni = zdroj;
    if (zdroj.vnorenyCteni) {
        cteni.vnoreny = zdroj.vnorenyCteni;
        cteni.pripravVnoreny = {};
    }
    VyberZdroj(z, cteni);
    SpustZdroj(z, cteni, [&](QDialog &d) {
        if (seznamy) *seznamy = SeznamyJakoText(d);
        for (QWidget *f : PoleDialogu(d)) {
            UkazStranku(f);
            hodnoty << (OteviraVyber(f) ? QString() : Hodnota(f));
            if (jmena) *jmena << JmenoPole(f);
        }
        d.reject();
    });
    Dokonci(z, cteni);
    return hodnoty;
}

// Every field the user can reach given a value of its own (a radio button only the first of its
// group the sweep meets), then OK. Returns why OK did not close it, or an empty text.
QString NastavVse(tZahradaVHlavnimOkne &z, QDialog &d, std::vector<tPole> &vysledek) {
    PreradSeznamy(d);
    const std::vector<QWidget *> pole = PoleDialogu(d);
    std::set<QObject *> skupiny;
    int k = 0;
    for (size_t i = 0; i < pole.size(); ++i) {
        const QPointer<QWidget> w(pole[i]);
        if (!w || OteviraVyber(w) || kNenastavovane.count({QString::fromLatin1(d.metaObject()->className()), w->objectName()})) continue;
        UkazStranku(w);
        QCoreApplication::processEvents();
        if (!w || !Dostupne(w)) continue;
        if (auto *r = qobject_cast<QRadioButton *>(w)) {
            QObject *skupina = r->group() ? static_cast<QObject *>(r->group()) : static_cast<QObject *>(r->parentWidget());
            if (r->isChecked() || !skupiny.insert(skupina).second) continue;
        }
        tPole p{i, JmenoPole(w), Hodnota(w), {}};
        if (auto *e = qobject_cast<QLineEdit *>(w)) Prepis(e, VlastniText(e->text(), k));
        else ZmenPole(z, w, 0);
        QCoreApplication::processEvents();
        if (!w || !d.isVisible()) break;
        p.nastaveno = Hodnota(w);
        if (p.nastaveno != p.puvodni) vysledek.push_back(p);
        ++k;
    }
    if (!d.isVisible()) return QStringLiteral("the dialog closed while its fields were set");
    // What the user set is what each field shows when OK is pressed: a field set later may
    // change one set before it (a size tied to another, a font list that follows a choice,
    // one of a row's exclusive switches).
    for (tPole &p : vysledek)
        if (pole[p.index]) p.nastaveno = Hodnota(pole[p.index]);
    // A value OK refuses (a text where the field takes a number or an expression, a number out
    // of its range) keeps the focus: the user types another there, a number of the field's own
    // kind, then a plain one, at last what it showed.
    std::map<QLineEdit *, int> pokusy;
    QString zprava;
    bool zavrit = false;
    for (int kolo = 0; kolo < 40 && d.isVisible(); ++kolo) {
        const size_t zprav = z.Zpravy.zaznamy.size();
        // A list window that applies each change at once closes by "Zavřít".
        if (QPushButton *ok = tZahradaVHlavnimOkne::Tlacitko(d, QStringLiteral("OK"))) QTest::mouseClick(ok, Qt::LeftButton);
        else if (QPushButton *b = tZahradaVHlavnimOkne::Tlacitko(d, QStringLiteral("Zavřít"))) {
            zavrit = true;
            QTest::mouseClick(b, Qt::LeftButton);
        } else
            for (QToolButton *b : d.findChildren<QToolButton *>())
                if (d.isVisible() && b->isVisible() && b->isEnabled() && b->defaultAction() &&
                    b->defaultAction()->text().remove(QLatin1Char('&')) == QStringLiteral("Zavřít")) {
                    zavrit = true;
                    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
                }
        // OK asks whether to fix what goes with a value: "Ne" keeps it as typed.
        if (d.isVisible() && z.Zpravy.zaznamy.size() > zprav && z.Zpravy.zaznamy.back().druh.startsWith(QLatin1String("AnoNe"))) {
            z.Zpravy.odpovedi.push_back(0);
            if (QPushButton *ok = tZahradaVHlavnimOkne::Tlacitko(d, QStringLiteral("OK"))) QTest::mouseClick(ok, Qt::LeftButton);
            z.Zpravy.odpovedi.clear();
        }
        if (!d.isVisible()) break;
        if (z.Zpravy.zaznamy.size() > zprav) zprava = z.Zpravy.zaznamy.back().text;
        auto *e = qobject_cast<QLineEdit *>(d.focusWidget());
        // A field that takes an expression names what it could not read, less its spaces.
        if (!e || e->window() != &d)
            for (const tPole &p : vysledek)
                if (auto *x = qobject_cast<QLineEdit *>(pole[p.index]); x && !x->text().isEmpty() && zprava.contains(QString(x->text()).remove(QLatin1Char(' '))))
                    e = x;
        if (!e || e->window() != &d) break;
        const auto it = std::find_if(vysledek.begin(), vysledek.end(), [&](const tPole &p) { return pole[p.index] == e; });
        if (it == vysledek.end()) break;
        const int k = pokusy[e]++;
        const QString puvodni = it->puvodni;
        const QString jiny = JinyText(puvodni, 0);
        const QStringList moznosti{jiny.isEmpty() || jiny.endsWith(QLatin1Char('b')) ? QStringLiteral("1.234567891") : jiny, QStringLiteral("2"), puvodni};
        if (k >= moznosti.size()) break;
        Prepis(e, moznosti[k]);
        it->nastaveno = Hodnota(e);
    }
    if (!d.isVisible() && (zavrit || d.result() == QDialog::Accepted)) return {};
    QString proc = QStringLiteral("OK refused the values");
    if (!zprava.isEmpty()) proc += QStringLiteral(" (\"") + zprava + QStringLiteral("\")");
    if (QWidget *f = d.focusWidget(); f && f->window() == &d) {
        QWidget *pole = f;
        if (!f->objectName().isEmpty() || !f->parentWidget()) pole = f;
        else if (qobject_cast<QComboBox *>(f->parentWidget()) || qobject_cast<QAbstractSpinBox *>(f->parentWidget())) pole = f->parentWidget();
        proc += QStringLiteral(", the focus in ") + JmenoPole(pole) + QStringLiteral(" showing \"") + Hodnota(pole) + QLatin1Char('"');
    } else if (f) {
        proc += QStringLiteral(", the focus in %1 %2 of another window").arg(QString::fromLatin1(f->metaObject()->className()), f->objectName());
    }
    d.reject();
    return proc;
}

// The garden saved by "Uložit", closed and opened again from the list of files opened last,
// with its windows as the fixture opens them: the plan, a window of each layout, the terrain's.
bool UlozAOtevriZnovu(tZahradaVHlavnimOkne &z) {
    z.Aktivuj(z.Okna.front().okno);
    z.Spust(QStringLiteral("aUlozit"));
    if (z.Projekt->Zmeneno()) {
        ADD_FAILURE() << "the save left the project marked changed";
        return false;
    }
    z.Spust(QStringLiteral("aZavrit"));
    if (z.Hlavni->PocetProjektu() != 0) {
        ADD_FAILURE() << "the saved project did not close";
        return false;
    }
    z.Projekt = nullptr;
    z.Okna.clear();
    for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QAction *nedavny = nullptr;
    for (QAction *a : z.Hlavni->findChildren<QAction *>())
        if (!nedavny && a->isEnabled() && a->data().toString() == z.Soubor) nedavny = a;
    if (!nedavny) {
        ADD_FAILURE() << "the file is not among those opened last";
        return false;
    }
    z.Proved([&] { nedavny->trigger(); }, [](QDialog &d) {
        ADD_FAILURE() << "opening the saved garden asked: " << d.windowTitle().toStdString();
        d.reject();
    });
    z.Projekt = z.Hlavni->AktivniProjekt();
    if (!z.Projekt || z.Projekt->Okna().empty()) {
        ADD_FAILURE() << "the saved garden did not open";
        return false;
    }
    z.Okna.push_back({QStringLiteral("půdorys"), z.Projekt->Okna().front()});
    for (int i = 0; i < z.Projekt->Rozvrzeni.Count(); ++i)
        if (auto *rt = dynamic_cast<tRozvrzeniTisku *>(z.Projekt->Rozvrzeni.GetItem(i))) {
            TRozvrzeniForm::OtevritOkno(z.Projekt, rt);
            z.Okna.push_back({QStringLiteral("rozvržení ") + rt->Nazev, z.Hlavni->AktivniOkno()});
        }
    if (z.Projekt->Teren.Count() > 0)
        if (IFormularOkna *t = z.Projekt->VytvorNoveOkno_Teren(0)) z.Okna.push_back({QStringLiteral("terén"), t});
    return true;
}

// Whether a field shows what the user set, read as the user reads it: a text with its spaces
// trimmed, a number (with what follows it, a unit) the same at the digits the field shows, so
// that "1.2345678" typed reads as "1.23" shown with two decimals.
bool UkazujeNastavene(const QString &nastaveno, const QString &ukazuje) {
    if (nastaveno.trimmed() == ukazuje.trimmed()) return true;
    // A list with a text of its own ("3|fólie") by the text it shows.
    static const QRegularExpression seznam(QStringLiteral("^-?\\d+\\|(.*)$"));
    if (const QRegularExpressionMatch n = seznam.match(nastaveno), u = seznam.match(ukazuje); n.hasMatch() && u.hasMatch())
        return n.captured(1) == u.captured(1);
    // A GPS position typed in degrees shows as degrees, minutes and seconds ("N 1° 0' 0.00000"").
    static const QRegularExpression stupne(QStringLiteral("^\\s*([NSEW])\\s*(\\d+)°\\s*(\\d+)'\\s*(\\d+)(?:[.,](\\d+))?\"\\s*$"));
    if (const QRegularExpressionMatch u = stupne.match(ukazuje); u.hasMatch()) {
        bool ok = false;
        const double v = QLocale::c().toDouble(QString(nastaveno.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')), &ok);
        const double sekundy = QLocale::c().toDouble(u.captured(4) + QLatin1Char('.') + u.captured(5) + QLatin1Char('0'));
        double g = u.captured(2).toDouble() + u.captured(3).toDouble() / 60 + sekundy / 3600;
        if (u.captured(1) == QLatin1String("S") || u.captured(1) == QLatin1String("W")) g = -g;
        return ok && std::abs(v - g) <= std::pow(10.0, -int(u.captured(5).size())) / 2 / 3600 + 1e-12;
    }
    static const QRegularExpression cislo(QStringLiteral("^\\s*([-+]?\\d+)(?:[.,](\\d+))?\\s*(.*)$"));
    const QRegularExpressionMatch n = cislo.match(nastaveno), u = cislo.match(ukazuje);
    if (!n.hasMatch() || !u.hasMatch() || n.captured(3).trimmed() != u.captured(3).trimmed()) return false;
    const auto hodnota = [](const QRegularExpressionMatch &m) {
        return QLocale::c().toDouble(m.captured(1) + QLatin1Char('.') + (m.captured(2).isEmpty() ? QStringLiteral("0") : m.captured(2)));
    };
    const int mist = int(u.captured(2).size());
    const double krok = std::pow(10.0, -mist);
    return std::abs(hodnota(n) - hodnota(u)) <= krok / 2 * (1 + 1e-9) + 1e-12;
}

class UlozitAOtevrit : public ::testing::TestWithParam<int> {};

TEST_P(UlozitAOtevrit, EveryFieldOfEveryDialogComesBackAsTheUserSetIt) {
    const int cast = GetParam();
    // The settings dialog of the plant list, which the program registers at its start.
    const tRegistrovano<tKrokRegistrace::NahledySestav> nahledy;
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena()) << "the sample garden did not open from " << z.Soubor.toStdString();
    QStringList bezPrvku, chyby, odmitnute;
    // This part's share of the program's commands that open a dialog, of the element kinds and
    // of the dialogs the list windows' buttons open.
    const tPrikazySDialogem prikazy = ObjevPrikazy(z, cast, kCasti);
    chyby << prikazy.chyby;
    std::vector<tZdroj> vsechny = ZdrojeOkenAPrvku(z, bezPrvku, cast, kCasti);
    vsechny.insert(vsechny.end(), prikazy.zdroje.begin(), prikazy.zdroje.end());
    ASSERT_GT(vsechny.size(), size_t(4)) << "too few dialogs found to sweep";
    for (const tNedosazeno &n : kNedosazeno) {
        if (!*n.akce) continue;
        const QString akce = QString::fromLatin1(n.akce);
        EXPECT_TRUE(z.Hlavni->Akce(akce)) << n.zaznam << ": listed as left out with the command " << n.akce << ", which the program no longer has";
        for (const tZdroj &zdroj : vsechny)
            EXPECT_NE(zdroj.akce, akce) << n.zaznam << ": listed as left out, but the sweep walks " << n.akce;
    }
    std::vector<tDialog> dialogy;
    int nastavenych = 0;
    for (size_t zi = 0; zi < vsechny.size(); ++zi) {
        const tZdroj &zdroj = vsechny[zi];
        // A new element's command places another element at every opening: the element it
        // makes is swept through its own kind's "Vlastnosti prvku...".
        if (NovePrvky().count(zdroj.akce)) continue;
        // So does "Nové rozvržení tisku..." with a layout, which would move the windows the
        // sources name after it; the layout's fields are its parameters', compared there.
        if (zdroj.akce == QLatin1String("aRTNove")) continue;
        // ULOZIT_ZDROJ narrows a run to the sources whose description holds it (or one of its
        // parts between "|"), to look at a few.
        if (const QStringList jen = qEnvironmentVariable("ULOZIT_ZDROJ").split(QLatin1Char('|'), Qt::SkipEmptyParts);
            !jen.isEmpty() && std::none_of(jen.cbegin(), jen.cend(), [&zdroj](const QString &c) { return zdroj.popis.contains(c); }))
            continue;
        // The first selection that opens the dialog.
        std::vector<const tZdroj *> moznosti{&zdroj};
        for (const tZdroj &d : zdroj.dalsi) moznosti.push_back(&d);
        for (const tZdroj *m : moznosti) {
            tDialog dialog{m, {}, {}, {}, {}};
            QString proc;
            VyberZdroj(z, *m);
            const int otevreno = SpustZdroj(z, *m, [&](QDialog &d) {
                dialog.seznamyPuvodni = SeznamyJakoText(d);
                for (QWidget *f : PoleDialogu(d)) dialog.jmenaNastaveni << JmenoPole(f);
                dialog.titulek = d.windowTitle();
                dialog.trida = QString::fromLatin1(d.metaObject()->className());
                proc = NastavVse(z, d, dialog.pole);
            });
            Dokonci(z, *m);
            if (otevreno != 1) continue;
            const QString kde = QLatin1Char('"') + dialog.titulek + QStringLiteral("\" (") + dialog.trida + QStringLiteral(", ") + m->popis + QLatin1Char(')');
            if (!proc.isEmpty()) {
                if (kOdmitaVse.count(dialog.trida)) odmitnute << kde + QStringLiteral(": ") + proc;
                else chyby << kde + QStringLiteral(": ") + proc;
            } else {
                if (kOdmitaVse.count(dialog.trida)) chyby << kde + QStringLiteral(": listed as refusing the values set together, but takes them");
                // Opened again at once: what its OK wrote, before a later command of this
                // case changes what it shows (a resize of the selection, a layer's name).
                dialog.poOk = Precti(z, *m, &dialog.jmenaPoOk);
                nastavenych += int(dialog.pole.size());
                dialogy.push_back(std::move(dialog));
            }
            break;
        }
    }
    ASSERT_FALSE(dialogy.empty()) << "no dialog took the values set";
    // What each dialog shows of what the user set, once every dialog of this case is set (a later
    // dialog may set what an earlier one shows too).
    for (tDialog &d : dialogy) d.pred = Precti(z, *d.zdroj, &d.jmenaPred, &d.seznamyPred);
    ASSERT_TRUE(UlozAOtevriZnovu(z));
    int porovnanych = 0;
    std::set<std::pair<QString, QString>> jinakUkazane, jinakVidene;
    for (tDialog &d : dialogy) {
        const QString kde = QLatin1Char('"') + d.titulek + QStringLiteral("\" (") + d.trida + QStringLiteral(", ") + d.zdroj->popis + QLatin1Char(')');
        QStringList jmena, seznamy;
        const QStringList po = Precti(z, *d.zdroj, &jmena, &seznamy);
        // A list the user changed (reordered, a row added or ticked) shows its rows again as set.
        for (qsizetype i = 0; i < d.seznamyPred.size() && i < d.seznamyPuvodni.size(); ++i) {
            if (d.seznamyPred[i] == d.seznamyPuvodni[i]) continue;
            ++porovnanych;
            if (seznamy.value(i) != d.seznamyPred[i])
                chyby << kde + QStringLiteral(" | list ") + d.seznamyPred[i].section(QLatin1Char(':'), 0, 0) + QStringLiteral(": set \"") +
                             d.seznamyPred[i] + QStringLiteral("\", came back \"") + seznamy.value(i) + QLatin1Char('"');
        }
        if (jmena != d.jmenaPred) {
            // Another choice of the dialog's shows other fields: the first that differs.
            qsizetype i = 0;
            while (i < jmena.size() && i < d.jmenaPred.size() && jmena[i] == d.jmenaPred[i]) ++i;
            chyby << kde + QStringLiteral(": shows other fields after opening again: %1 where it showed %2 before the save (%3 fields against %4)")
                               .arg(jmena.value(i, QStringLiteral("none")), d.jmenaPred.value(i, QStringLiteral("none")))
                               .arg(jmena.size())
                               .arg(d.jmenaPred.size());
            continue;
        }
        for (const tPole &p : d.pole) {
            // The field by its name (the n-th of that name): the fields it shows may hang on
            // the choices made in it.
            qsizetype nty = 0, i = -1;
            for (size_t j = 0; j < p.index; ++j) nty += d.jmenaNastaveni.value(qsizetype(j)) == p.jmeno;
            for (qsizetype j = 0, n = 0; j < jmena.size() && i < 0; ++j)
                if (jmena[j] == p.jmeno && n++ == nty) i = j;
            if (i < 0) continue;  // hidden by a choice made after it: nothing shows what it keeps
            // A field the undo sweep lists as keeping nothing in the project (how the terrain's
            // window takes its next point) has nothing in the file either.
            const QString objekt = jmena.value(i).section(QLatin1Char(' '), 0, 0);
            if (std::any_of(kBezUlozeni.begin(), kBezUlozeni.end(), [&](const tBezUlozeni &b) {
                    return d.trida == QLatin1String(b.dialog) && objekt == QLatin1String(b.pole);
                }))
                continue;
            // A field that did not keep the value at all keeps nothing in the project: there
            // is nothing of the file's to compare (the undo and OK sweeps name such fields).
            if (d.pred[i] == p.puvodni) continue;
            // The dialog opened again after OK shows what the user set: a writer that puts
            // another field's value in its place shows the same wrong value after the save too.
            // A later dialog of this case may set the same value (a layout's sheet through its
            // parameters and through fitting it): what the last of them set counts.
            qsizetype k = -1;
            for (qsizetype j = 0, n = 0; j < d.jmenaPoOk.size() && k < 0; ++j)
                if (d.jmenaPoOk[j] == p.jmeno && n++ == nty) k = j;
            const QString poOk = k >= 0 ? d.poOk.value(k) : d.pred[i];
            const auto jinak = kJinakPoOk.find({d.trida, objekt});
            if (jinak != kJinakPoOk.end()) {
                if (!UkazujeNastavene(p.nastaveno, poOk)) jinakUkazane.insert(jinak->first);
                else jinakVidene.insert(jinak->first);
            } else if (!UkazujeNastavene(p.nastaveno, poOk)) {
                chyby << kde + QStringLiteral(" | ") + p.jmeno + QStringLiteral(": set \"") + p.nastaveno + QStringLiteral("\", the dialog shows \"") +
                             poOk + QStringLiteral("\" after OK");
            }
            ++porovnanych;
            if (po[i] != d.pred[i])
                chyby << kde + QStringLiteral(" | ") + p.jmeno + QStringLiteral(": set \"") + d.pred[i] + QStringLiteral("\", came back \"") +
                             po[i] + QLatin1Char('"');
        }
    }
    for (const auto &j : jinakVidene)
        if (!jinakUkazane.count(j))
            chyby << j.first + QStringLiteral(" | ") + j.second + QStringLiteral(": listed as showing other than was set after OK (") +
                         QString::fromUtf8(kJinakPoOk.at(j)) + QStringLiteral("), but shows what was set");
    for (const QString &o : odmitnute) std::printf("OK refused the values set together, as listed: %s\n", qPrintable(o));
    std::printf("save and open again, part %d of %d: %zu dialogs, %d fields set, %d kept and compared\n", cast + 1, kCasti,
                dialogy.size(), nastavenych, porovnanych);
    EXPECT_GT(porovnanych, 0);
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cast, UlozitAOtevrit, ::testing::Range(0, kCasti));

QString Cislo(double v) { return QString::number(v, 'g', 17); }
QString Barva(TAlphaColor b) { return QStringLiteral("#%1").arg(b, 8, 16, QLatin1Char('0')); }

// One stored field no dialog of the sweep shows: set directly to a value of its own (the text
// of what was set returned), read back from the project opened again.
struct tPrimePole {
    const char *zaznam, *pole;
    std::function<QString(tProjekt &)> nastav;
    std::function<QString(tProjekt &)> cti;
};

// The records the project keeps beside its dialogs' fields: the layers' order, names and
// colours, the irrigation labels' section colours, the snapping switches, what the terrain, the
// hatching by flower colour and the mulch offer next, the photo folder, the working layer.
TEST(UlozitAOtevrit, EveryRecordNoDialogShowsComesBackAsSet) {
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena()) << "the sample garden did not open from " << z.Soubor.toStdString();
    // Two layers more beside the garden's, so that there is an order to keep.
    for (const QString &nazev : {QStringLiteral("Osázení předzahrádky"), QStringLiteral("Závlaha – okruh 2")}) {
        auto v = std::make_unique<tVrstvaObj>();
        v->Nazev = nazev;
        v->Poradi = z.Projekt->Vrstvy.Count();
        z.Projekt->Vrstvy.Add(std::move(v));
    }
    ASSERT_GE(z.Projekt->Vrstvy.Count(), 3);
    const std::vector<tPrimePole> pole{
        {"vrstvy", "pořadí", [](tProjekt &p) {
             // The last layer shown first, the others after it in their order.
             const int n = p.Vrstvy.Count();
             QStringList t;
             for (int i = 0; i < n; ++i) {
                 p.Vrstvy[i]->Poradi = (i + 1) % n;
                 t << QString::number(p.Vrstvy[i]->Poradi);
             }
             return t.join(QLatin1Char(','));
         },
         [](tProjekt &p) {
             QStringList t;
             for (int i = 0; i < p.Vrstvy.Count(); ++i) t << QString::number(p.Vrstvy[i]->Poradi);
             return t.join(QLatin1Char(','));
         }},
        {"vrstvy", "název a barva", [](tProjekt &p) {
             QStringList t;
             for (int i = 0; i < p.Vrstvy.Count(); ++i) {
                 p.Vrstvy[i]->Nazev = QStringLiteral("Vrstva č. %1 – úžasná").arg(p.Vrstvy.Count() - i);
                 p.Vrstvy[i]->CaraBgra.BarvaBgra = 0xFF102030u + 0x00030507u * TAlphaColor(i);
                 p.Vrstvy[i]->BarevneOdliseni = uint8_t(i % 7);
                 t << p.Vrstvy[i]->Nazev + QLatin1Char(' ') + Barva(p.Vrstvy[i]->CaraBgra.BarvaBgra) + QLatin1Char(' ') +
                          QString::number(p.Vrstvy[i]->BarevneOdliseni);
             }
             return t.join(QLatin1Char('|'));
         },
         [](tProjekt &p) {
             QStringList t;
             for (int i = 0; i < p.Vrstvy.Count(); ++i)
                 t << p.Vrstvy[i]->Nazev + QLatin1Char(' ') + Barva(p.Vrstvy[i]->CaraBgra.BarvaBgra) + QLatin1Char(' ') +
                          QString::number(p.Vrstvy[i]->BarevneOdliseni);
             return t.join(QLatin1Char('|'));
         }},
        {"pracovní vrstva", "číslo", [](tProjekt &p) {
             p.PracovniVrstva = int16_t(p.Vrstvy.Count() - 1);
             return QString::number(p.PracovniVrstva);
         },
         [](tProjekt &p) { return QString::number(p.PracovniVrstva); }},
        {"označení závlah", "barvy sekcí", [](tProjekt &p) {
             p.OznaceniZavlah.PridejBarvuSekce(QStringLiteral("Žlutá sekce"), 0xFF2468ACu);
             p.OznaceniZavlah.PridejBarvuSekce(QStringLiteral("Čtvrtá řada"), 0xFF13579Bu);
             p.OznaceniZavlah.PridejBarvuSekce(QStringLiteral("Alej"), 0xFFFEDCBAu);
             QStringList t;
             for (int i = 0; i < p.OznaceniZavlah.PocetBarevSekci(); ++i)
                 t << p.OznaceniZavlah.BarvaSekce(i).Sekce + QLatin1Char(' ') + Barva(p.OznaceniZavlah.BarvaSekce(i).BarvaBgra);
             return t.join(QLatin1Char('|'));
         },
         [](tProjekt &p) {
             QStringList t;
             for (int i = 0; i < p.OznaceniZavlah.PocetBarevSekci(); ++i)
                 t << p.OznaceniZavlah.BarvaSekce(i).Sekce + QLatin1Char(' ') + Barva(p.OznaceniZavlah.BarvaSekce(i).BarvaBgra);
             return t.join(QLatin1Char('|'));
         }},
        {"přichytávání", "vrcholy, oblouky, body vložení, čára", [](tProjekt &p) {
             const tPrichytavani &b = p.Prichytavani;
             p.Prichytavani.SetPrichytavatVrcholy(!b.PrichytavatVrcholy());
             p.Prichytavani.SetPrichytavatCaru(!b.PrichytavatCaru());
             return QStringLiteral("%1%2%3%4").arg(b.PrichytavatVrcholy()).arg(b.PrichytavatOblouky()).arg(b.PrichytavatBodyVlozeni()).arg(b.PrichytavatCaru());
         },
         [](tProjekt &p) {
             const tPrichytavani &b = p.Prichytavani;
             return QStringLiteral("%1%2%3%4").arg(b.PrichytavatVrcholy()).arg(b.PrichytavatOblouky()).arg(b.PrichytavatBodyVlozeni()).arg(b.PrichytavatCaru());
         }},
        {"nový terén", "vrstevnice, vyhladit, nejmenší úhel", [](tProjekt &p) {
             p.LastTerenVrstevnice = !p.LastTerenVrstevnice;
             p.LastTerenMinUhel = 7.123456789012345;
             return QStringLiteral("%1 %2 ").arg(p.LastTerenVrstevnice).arg(p.LastTerenVyhladit) + Cislo(p.LastTerenMinUhel);
         },
         [](tProjekt &p) { return QStringLiteral("%1 %2 ").arg(p.LastTerenVrstevnice).arg(p.LastTerenVyhladit) + Cislo(p.LastTerenMinUhel); }},
        {"šrafování podle barvy květů", "krytí a podíl bílé", [](tProjekt &p) {
             p.MinuleSrafovaniPodleBarvyKvetuKryti = 0.3456789f;
             p.MinuleSrafovaniPodleBarvyKvetuPomerBile = 0.1234567f;
             return Cislo(p.MinuleSrafovaniPodleBarvyKvetuKryti) + QLatin1Char(' ') + Cislo(p.MinuleSrafovaniPodleBarvyKvetuPomerBile);
         },
         [](tProjekt &p) { return Cislo(p.MinuleSrafovaniPodleBarvyKvetuKryti) + QLatin1Char(' ') + Cislo(p.MinuleSrafovaniPodleBarvyKvetuPomerBile); }},
        {"projekt", "mulčovací materiál a složka fotografií", [](tProjekt &p) {
             p.MinulyMulcovaciMaterial = QStringLiteral("Kůra – borová, hrubá");
             p.SlozkaFotografieKPrvku = QStringLiteral("Fotky zahrady Říčany");
             return p.MinulyMulcovaciMaterial + QLatin1Char('|') + p.SlozkaFotografieKPrvku;
         },
         [](tProjekt &p) { return p.MinulyMulcovaciMaterial + QLatin1Char('|') + p.SlozkaFotografieKPrvku; }},
        {"podklady GIS", "zobrazit", [](tProjekt &p) {
             p.PripojeneGisZobrazit = !p.PripojeneGisZobrazit;
             return QString::number(p.PripojeneGisZobrazit);
         },
         [](tProjekt &p) { return QString::number(p.PripojeneGisZobrazit); }},
    };
    std::vector<QString> puvodni, nastaveno;
    for (const tPrimePole &r : pole) {
        puvodni.push_back(r.cti(*z.Projekt));
        nastaveno.push_back(r.nastav(*z.Projekt));
    }
    for (size_t i = 0; i < pole.size(); ++i)
        EXPECT_TRUE(puvodni[i] != pole[i].cti(*z.Projekt)) << pole[i].zaznam << " / " << pole[i].pole << ": the sweep set no value of its own";
    z.Projekt->SetZmeneno(true);
    ASSERT_TRUE(UlozAOtevriZnovu(z));
    for (size_t i = 0; i < pole.size(); ++i)
        EXPECT_TRUE(pole[i].cti(*z.Projekt) == nastaveno[i]) << pole[i].zaznam << " / " << pole[i].pole << ": set \"" << nastaveno[i].toStdString()
                                                          << "\", came back \"" << pole[i].cti(*z.Projekt).toStdString() << '"';
}

} // namespace UlozitAOtevrit_
