#include "core/ui/UNIVstup.h"
#include "core/TvarCisla.h"
#include "core/ui/PoleDelky.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QBoxLayout>
#include <QTextDocument>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QLineEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {
QLineEdit *EditPrvku(QWidget *prvek) {
    if (auto *e = qobject_cast<QLineEdit *>(prvek)) return e;
    if (auto *c = qobject_cast<QComboBox *>(prvek)) return c->lineEdit();
    if (auto *s = qobject_cast<QAbstractSpinBox *>(prvek)) return s->findChild<QLineEdit *>();
    return nullptr;
}

void OznacVse(QWidget *prvek) {
    if (QLineEdit *e = EditPrvku(prvek)) e->selectAll();
}

const char *const kRozsahOd = "hortanaRozsahOd";
const char *const kPresne = "hortanaPresne";
const char *const kPresneText = "hortanaPresneText";

// The value the field was given, while its text is still the one shown for it.
bool PresnaHodnota(const QWidget *prvek, double &v) {
    const QVariant h = prvek->property(kPresne), t = prvek->property(kPresneText);
    if (!h.isValid() || !t.isValid() || t.toString() != UNI::TextPrvku(prvek) || t.toString().isEmpty()) return false;
    v = h.toDouble();
    return true;
}
const char *const kRozsahDo = "hortanaRozsahDo";

const char *const kNazevPole = "hortanaNazevPole";
const char *const kMezPlanu = "hortanaMezPlanu";
const char *const kJednotkaPole = "hortanaJednotkaPole";

const char *const kNabidkaOd = "hortanaNabidkaOd";
const char *const kNabidkaDo = "hortanaNabidkaDo";

QString NazevPole(const QWidget *prvek) { return prvek->property(kNazevPole).toString(); }

// A caption without "&" (an access key) and the ":" at its end.
QString CistyPopisek(QString t) {
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QChar(1), QLatin1Char('&'));
    t = t.trimmed();
    while (t.endsWith(QLatin1Char(':'))) t.chop(1);
    return t.trimmed();
}

bool MaPismeno(const QString &t) {
    return std::any_of(t.begin(), t.end(), [](QChar c) { return c.isLetter(); });
}

// A number of a caption's range ("0", "0,5", "100 000"): the decimal comma or point, blanks
// of the groups left out.
bool CisloPopisku(QString t, double &v) {
    t.remove(QLatin1Char(' ')).remove(QChar(0x00A0)).remove(QChar(0x202F)).replace(QLatin1Char(','), QLatin1Char('.'));
    t.replace(QChar(0x2212), QLatin1Char('-'));
    bool ok = false;
    v = t.toDouble(&ok);
    return ok;
}

// What a row's caption says of its field: the name, and at the caption's end in brackets the
// unit ("Šířka (m)", "Výška [m]"), the range ("Otočení (0° - 360°)", "Kvalita JPG (1 - 100;
// vyšší hodnota = …)") or a note ("(0 - výška není omezena)", "(kladná - nahoru, záporná -
// dolů)"), each taken off the name, so a message names the field shortly and gives the range
// once, after the name.
struct tPopisekPole {
    QString nazev, jednotka;
    bool maRozsah = false;
    double od = 0, po = 0;
};

tPopisekPole RozeberPopisek(const QString &text, const QString &vychoziJednotka) {
    static const QRegularExpression sJednotkou(QStringLiteral("^(.*\\S)\\s*[\\(\\[]([^\\s\\d\\)\\]A-Z][^\\s\\)\\]]{0,3})[\\)\\]]$"));
    static const QRegularExpression sRozsahem(QStringLiteral(
        "^(.*\\S)\\s*[\\(\\[]\\s*(?:od\\s+)?([-\u2212]?\\d[\\d\\s\u00A0,.]*?)\\s*([^\\s\\d;,.)\\]-]{0,4})\\s*(?:-|\u2013|až|do)\\s*"
        "([-\u2212]?\\d[\\d\\s\u00A0,.]*?)\\s*([^\\s\\d;,.)\\]]{0,4})\\s*(?:[;,][^\\)\\]]*)?[\\)\\]]$"));
    static const QRegularExpression sPoznamkou(QStringLiteral("^(.*\\S)\\s*(?:\\([^\\(\\)]*[\\s\\d][^\\(\\)]*\\)|\\[[^\\[\\]]*[\\s\\d][^\\[\\]]*\\])$"));
    tPopisekPole p;
    p.nazev = CistyPopisek(text);
    p.jednotka = vychoziJednotka;
    bool jednotkaZPopisku = false;
    for (int kolo = 0; kolo < 3; ++kolo) {
        if (const auto m = sRozsahem.match(p.nazev); m.hasMatch()) {
            double a = 0, b = 0;
            if (CisloPopisku(m.captured(2), a) && CisloPopisku(m.captured(4), b) && a <= b) {
                p.nazev = m.captured(1);
                p.maRozsah = true;
                p.od = a;
                p.po = b;
                const QString j = m.captured(5).isEmpty() ? m.captured(3) : m.captured(5);
                if (!j.isEmpty() && !jednotkaZPopisku) {
                    p.jednotka = j;
                    jednotkaZPopisku = true;
                }
                continue;
            }
        }
        if (const auto m = sJednotkou.match(p.nazev); m.hasMatch()) {
            p.nazev = m.captured(1);
            if (!jednotkaZPopisku) p.jednotka = m.captured(2);
            jednotkaZPopisku = true;
            continue;
        }
        if (const auto m = sPoznamkou.match(p.nazev); m.hasMatch() && MaPismeno(m.captured(1))) {
            p.nazev = m.captured(1);
            continue;
        }
        break;
    }
    p.nazev = p.nazev.trimmed();
    return p;
}

// Gives the field the name, unit and offered range its caption says.
void PojmenujPodlePopisku(QWidget *pole, const tPopisekPole &p) {
    pole->setProperty(kNazevPole, p.nazev);
    // A unit the dialog gave the field stays where the caption names none.
    if (!p.jednotka.isEmpty() || pole->property(kJednotkaPole).toString().isEmpty()) pole->setProperty(kJednotkaPole, p.jednotka);
    if (p.maRozsah) {
        pole->setProperty(kNabidkaOd, p.od);
        pole->setProperty(kNabidkaDo, p.po);
    }
}

// A label's caption for a field: a label the user reads as the field's own, with a word in it.
QString PopisekLabelu(const QWidget *w) {
    auto *l = qobject_cast<const QLabel *>(w);
    if (!l || l->text().isEmpty() || Qt::mightBeRichText(l->text())) return {};
    const QString t = CistyPopisek(l->text());
    return MaPismeno(t) ? t : QString();
}

// The layout item of w in layout ly (directly, or through a nested layout), with the layout
// that holds it.
bool NajdiVRozvrzeni(QLayout *ly, QWidget *w, QLayout *&kde, int &index) {
    for (int i = 0; i < ly->count(); ++i) {
        QLayoutItem *it = ly->itemAt(i);
        if (!it) continue;
        if (it->widget() == w) {
            kde = ly;
            index = i;
            return true;
        }
        if (QLayout *vnoreny = it->layout(); vnoreny && NajdiVRozvrzeni(vnoreny, w, kde, index)) return true;
    }
    return false;
}

// The caption the user reads for a field that no form row names: a label given the field as
// its buddy, else the label before it in its row (a grid's row, a row of boxes), else for a
// grid the label heading its column, looked for from the field up through the widgets that
// hold it.
QString PopisekZRozvrzeni(QWidget *pole) {
    QWidget *okno = pole->window();
    for (QLabel *l : okno->findChildren<QLabel *>())
        if (l->buddy() == pole) {
            if (const QString t = PopisekLabelu(l); !t.isEmpty()) return l->text();
        }
    for (QWidget *w = pole; w && w != okno; w = w->parentWidget()) {
        QWidget *rodic = w->parentWidget();
        if (!rodic || !rodic->layout()) continue;
        QLayout *kde = nullptr;
        int index = -1;
        if (!NajdiVRozvrzeni(rodic->layout(), w, kde, index)) continue;
        if (auto *m = qobject_cast<QGridLayout *>(kde)) {
            int r = 0, c = 0, rs = 0, cs = 0;
            m->getItemPosition(index, &r, &c, &rs, &cs);
            for (int k = c - 1; k >= 0; --k) {
                QLayoutItem *it = m->itemAtPosition(r, k);
                if (!it || !it->widget()) continue;
                if (!PopisekLabelu(it->widget()).isEmpty()) return static_cast<QLabel *>(it->widget())->text();
                if (!qobject_cast<QLabel *>(it->widget())) break;
            }
            for (int k = r - 1; k >= 0; --k) {
                QLayoutItem *it = m->itemAtPosition(k, c);
                if (it && it->widget() && !PopisekLabelu(it->widget()).isEmpty())
                    return static_cast<QLabel *>(it->widget())->text();
            }
        } else if (qobject_cast<QBoxLayout *>(kde)) {
            for (int k = index - 1; k >= 0; --k) {
                QLayoutItem *it = kde->itemAt(k);
                if (!it || !it->widget() || it->widget()->isHidden()) continue;
                if (!PopisekLabelu(it->widget()).isEmpty()) return static_cast<QLabel *>(it->widget())->text();
                break;
            }
        }
    }
    return {};
}

// The field's name for a message: the one the dialog gave it, else the caption of its form
// row (the window's rows are named as PojmenujPoleFormularu names them), else the caption
// the field stands by in its layout; empty where the window names it nowhere.
QString NazevProZpravu(QWidget *prvek) {
    QWidget *pole = prvek;
    if (auto *c = qobject_cast<QComboBox *>(prvek->parentWidget())) pole = c;
    if (auto *s = qobject_cast<QAbstractSpinBox *>(prvek->parentWidget())) pole = s;
    if (!NazevPole(pole).isEmpty()) return NazevPole(pole);
    if (QWidget *okno = pole->window(); okno && okno != pole) {
        UNI::PojmenujPoleFormularu(okno, QString());
        if (!NazevPole(pole).isEmpty()) return NazevPole(pole);
    }
    const QString popisek = PopisekZRozvrzeni(pole);
    if (popisek.isEmpty()) return {};
    tPopisekPole p = RozeberPopisek(popisek, pole->property(kJednotkaPole).toString());
    if (p.nazev.isEmpty() || !MaPismeno(p.nazev)) return {};
    // A caption the window repeats for another field ("Velikost symbolu bodů" of the plan
    // and of 3D) takes the title of the field's group before it: "Půdorys – velikost …".
    const auto skupina = [](QWidget *w) -> QGroupBox * {
        for (QWidget *r = w->parentWidget(); r && !r->isWindow(); r = r->parentWidget())
            if (auto *g = qobject_cast<QGroupBox *>(r); g && !CistyPopisek(g->title()).isEmpty()) return g;
        return nullptr;
    };
    if (QGroupBox *g = skupina(pole)) {
        bool opakuje = false;
        for (QLineEdit *e : pole->window()->findChildren<QLineEdit *>()) {
            QWidget *jine = e;
            if (qobject_cast<QAbstractSpinBox *>(e->parentWidget())) continue;
            if (auto *c = qobject_cast<QComboBox *>(e->parentWidget())) jine = c;
            if (jine == pole || skupina(jine) == g) continue;
            const QString t = PopisekZRozvrzeni(jine);
            if (!t.isEmpty() && RozeberPopisek(t, QString()).nazev == p.nazev) {
                opakuje = true;
                break;
            }
        }
        if (opakuje) {
            QString n = p.nazev;
            n[0] = n[0].toLower();
            p.nazev = RozeberPopisek(g->title(), QString()).nazev + QStringLiteral(" – ") + n;
        }
    }
    PojmenujPodlePopisku(pole, p);
    return p.nazev;
}

// The range a message of the field offers: its own (unless it only keeps out what no plan
// holds), else the one its caption gives.
bool NabizenyRozsah(const QWidget *prvek, double &lo, double &hi) {
    if (UNI::DejRozsah(prvek, lo, hi) && !prvek->property(kMezPlanu).toBool()) return true;
    const QVariant a = prvek->property(kNabidkaOd), b = prvek->property(kNabidkaDo);
    if (!a.isValid() || !b.isValid()) return false;
    lo = a.toDouble();
    hi = b.toDouble();
    return true;
}

// A number of a message with the field's unit: "5 m", "90°".
QString SJednotkou(const QWidget *prvek, const QString &cislo) {
    const QString j = prvek->property(kJednotkaPole).toString();
    if (j.isEmpty()) return cislo;
    return j == QStringLiteral("°") ? cislo + j : cislo + QLatin1Char(' ') + j;
}

// The message of a wrong number in a named field: the field, the text typed and what it takes.
QString ZpravaChybnehoCisla(const QWidget *prvek, bool celeCislo) {
    QString t = QStringLiteral("%1: hodnota „%2“ (%3) je chybně zadána.")
                    .arg(NazevPole(prvek), UNI::OrizniText(UNI::TextPrvku(prvek)),
                         celeCislo ? QStringLiteral("celé číslo") : QStringLiteral("desetinné číslo"));
    double lo = 0, hi = 0;
    if (NabizenyRozsah(prvek, lo, hi))
        t += QStringLiteral(" Zadejte %1 od %2 do %3.")
                 .arg(celeCislo ? QStringLiteral("celé číslo") : QStringLiteral("číslo"), UNI::TextCislaZpravy(lo),
                      SJednotkou(prvek, UNI::TextCislaZpravy(hi)));
    return t;
}

// Runs the check of the control's value; a wrong value gives the control the focus (and
// selects its text when asked) before the error travels on, naming the field where it has a
// name.
template <typename F> auto SFokusemPriChybe(QWidget *prvek, bool oznacit, F kontrola) {
    try {
        return kontrola();
    } catch (const ExChybnaHodnota &e) {
        Prom::ZkusNastavitFokus(prvek);
        if (oznacit) OznacVse(prvek);
        if ((e.Zprava() == UNI::TextChybneDesetinneCislo() || e.Zprava() == UNI::TextChybneCeleCislo()) &&
            !NazevProZpravu(prvek).isEmpty()) {
            if (e.Zprava() == UNI::TextChybneDesetinneCislo()) throw ExChybnaHodnota(ZpravaChybnehoCisla(prvek, false));
            if (e.Zprava() == UNI::TextChybneCeleCislo()) throw ExChybnaHodnota(ZpravaChybnehoCisla(prvek, true));
        }
        throw;
    }
}

// A value outside the field's own range (when it has one and is not empty).
void KontrolaVlastnihoRozsahu(QWidget *prvek, double v, bool celeCislo) {
    double lo = 0, hi = 0;
    if (!UNI::DejRozsah(prvek, lo, hi) || UNI::OrizniText(UNI::TextPrvku(prvek)).isEmpty()) return;
    UNI::KontrolaRozsahuPole(prvek, v, lo, hi, celeCislo);
}
} // namespace

namespace UNI {

void NastavNazevPole(QWidget *pole, const QString &nazev, const QString &jednotka) {
    pole->setProperty(kNazevPole, nazev);
    pole->setProperty(kJednotkaPole, jednotka);
}

void NastavJednotkuPole(QWidget *pole, const QString &jednotka) { pole->setProperty(kJednotkaPole, jednotka); }

void PojmenujPoleFormularu(QWidget *okno, const QString &vychoziJednotka) {
    const auto cistyText = [](const QString &t) { return CistyPopisek(t); };
    std::vector<std::pair<QWidget *, QGroupBox *>> pojmenovana;
    for (QFormLayout *f : okno->findChildren<QFormLayout *>()) {
        for (int r = 0; r < f->rowCount(); ++r) {
            QLayoutItem *popisek = f->itemAt(r, QFormLayout::LabelRole);
            QLayoutItem *pole = f->itemAt(r, QFormLayout::FieldRole);
            auto *l = popisek ? qobject_cast<QLabel *>(popisek->widget()) : nullptr;
            if (!l || !pole) continue;
            tPopisekPole rozbor = RozeberPopisek(l->text(), vychoziJednotka);
            // A unit the rows' group gives in its title ("Minimální velikost okrajů [mm]:").
            if (rozbor.jednotka.isEmpty())
                if (auto *g = qobject_cast<QGroupBox *>(f->parentWidget()); g && !g->title().isEmpty())
                    rozbor.jednotka = RozeberPopisek(g->title(), QString()).jednotka;
            const QString nazev = rozbor.nazev;
            // A caption without a word ("1.", a column's number) names nothing.
            if (std::none_of(nazev.begin(), nazev.end(), [](QChar c) { return c.isLetter(); })) continue;
            // The row's widgets in their order: a label before a field names it further.
            std::vector<QWidget *> prvky;
            std::function<void(QLayoutItem *)> sber = [&](QLayoutItem *i) {
                if (QWidget *w = i->widget()) {
                    if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QLabel *>(w)) prvky.push_back(w);
                    else
                        for (QWidget *d : w->findChildren<QWidget *>())
                            if (qobject_cast<QLineEdit *>(d) || qobject_cast<QComboBox *>(d)) prvky.push_back(d);
                } else if (QLayout *ly = i->layout()) {
                    for (int k = 0; k < ly->count(); ++k) sber(ly->itemAt(k));
                }
            };
            sber(pole);
            QString mezi;
            for (QWidget *w : prvky) {
                if (auto *lb = qobject_cast<QLabel *>(w)) {
                    mezi = cistyText(lb->text());
                    continue;
                }
                // The edit of a spin box keeps the box's own messages; a combo box's edit is
                // read through its box.
                if (qobject_cast<QAbstractSpinBox *>(w->parentWidget()) || qobject_cast<QComboBox *>(w->parentWidget())) continue;
                if (auto *c = qobject_cast<QComboBox *>(w); c && !c->isEditable()) continue;
                if (!NazevPole(w).isEmpty()) continue;
                QString jmeno = nazev;
                if (!mezi.isEmpty())
                    jmeno = (jmeno.endsWith(QStringLiteral(" od")) ? jmeno.chopped(3) : jmeno) + QLatin1Char(' ') + mezi;
                tPopisekPole p = rozbor;
                p.nazev = jmeno;
                PojmenujPodlePopisku(w, p);
                pojmenovana.emplace_back(w, qobject_cast<QGroupBox *>(f->parentWidget()));
            }
        }
    }
    // Captions a window repeats in its groups ("Výška:" of the infill, the base and the posts)
    // take the group's title before them: "Podezdívka – výška".
    for (auto &[w, skupina] : pojmenovana) {
        if (!skupina || skupina->title().isEmpty()) continue;
        const QString jmeno = NazevPole(w);
        const auto stejne = std::count_if(pojmenovana.begin(), pojmenovana.end(),
                                          [&](const auto &p) { return NazevPole(p.first) == jmeno; });
        if (stejne < 2) continue;
        for (auto &[w2, skupina2] : pojmenovana) {
            if (NazevPole(w2) != jmeno || !skupina2 || skupina2->title().isEmpty()) continue;
            QString jmeno2 = jmeno;
            if (!jmeno2.isEmpty()) jmeno2[0] = jmeno2[0].toLower();
            w2->setProperty(kNazevPole, cistyText(skupina2->title()) + QStringLiteral(" – ") + jmeno2);
        }
    }
}

QString NazevPoleProZpravu(QWidget *pole) { return pole ? NazevProZpravu(pole) : QString(); }

void KontrolaRozsahuPole(QWidget *pole, double value, double lo, double hi, bool celeCislo) {
    if (lo <= value && value <= hi) return;
    Prom::ZkusNastavitFokus(pole);
    OznacVse(pole);
    if (NazevProZpravu(pole).isEmpty()) {
        if (celeCislo) KontrolaRozsahuCelehoCisla(value, lo, hi);
        else KontrolaRozsahu(value, lo, hi);
        return;
    }
    throw ExChybnaHodnota(QStringLiteral("%1: vámi zadaná hodnota (%2) je mimo povolený rozsah (od %3 do %4).")
                              .arg(NazevProZpravu(pole), SJednotkou(pole, TextCislaZpravy(value)), TextCislaZpravy(lo),
                                   SJednotkou(pole, TextCislaZpravy(hi))));
}

void NastavRozsah(QWidget *pole, double lo, double hi) {
    pole->setProperty(kRozsahOd, lo);
    pole->setProperty(kRozsahDo, hi);
    pole->setProperty(kMezPlanu, QVariant());
}

void NastavMezPlanu(QWidget *pole, double lo, double hi) {
    NastavRozsah(pole, lo, hi);
    pole->setProperty(kMezPlanu, true);
}

bool DejRozsah(const QWidget *pole, double &lo, double &hi) {
    const QVariant a = pole->property(kRozsahOd), b = pole->property(kRozsahDo);
    if (!a.isValid() || !b.isValid()) return false;
    lo = a.toDouble();
    hi = b.toDouble();
    return true;
}

QString TextPrvku(const QWidget *prvek) {
    if (auto *e = qobject_cast<const QLineEdit *>(prvek)) return e->text();
    if (auto *c = qobject_cast<const QComboBox *>(prvek)) return c->isEditable() ? c->lineEdit()->text() : c->currentText();
    if (auto *s = qobject_cast<const QAbstractSpinBox *>(prvek)) return s->text();
    return {};
}

void NastavTextPrvku(QWidget *prvek, const QString &text) {
    if (auto *e = qobject_cast<QLineEdit *>(prvek)) {
        e->setText(text);
    } else if (auto *c = qobject_cast<QComboBox *>(prvek)) {
        if (c->isEditable()) c->setEditText(text);
        else c->setCurrentIndex(c->findText(text));
    } else if (QLineEdit *e = EditPrvku(prvek)) {
        e->setText(text);
    }
}

int NactiCeleCislo(QWidget *prvek) {
    const int v = SFokusemPriChybe(prvek, false, [&] { return CeleCisloZTextu(TextPrvku(prvek), true); });
    KontrolaVlastnihoRozsahu(prvek, v, true);
    return v;
}

int NactiCeleCisloAUprav(QLineEdit *edit, bool prepsat) {
    const int v = SFokusemPriChybe(edit, false, [&] { return CeleCisloZTextu(edit->text(), false); });
    KontrolaVlastnihoRozsahu(edit, v, true);
    const QString tvar = QString::number(v);
    if (prepsat && tvar != edit->text()) edit->setText(tvar);
    return v;
}

double NactiDesetinneCislo(QWidget *prvek) {
    if (double presne = 0; PresnaHodnota(prvek, presne)) return presne;
    const double v = SFokusemPriChybe(prvek, true, [&] { return DesetinneCisloZTextu(TextPrvku(prvek)); });
    KontrolaVlastnihoRozsahu(prvek, v, false);
    return v;
}

double NactiDesetinneCisloZComboBoxu(QComboBox *combo) { return NactiDesetinneCislo(combo); }

double NactiDesetinneCisloVRozsahu(QWidget *prvek, bool prazdnyPovolen, double lo, double hi) {
    // A wrong number's message offers the range this read checks.
    const QVariant predOd = prvek->property(kNabidkaOd), predDo = prvek->property(kNabidkaDo);
    prvek->setProperty(kNabidkaOd, lo);
    prvek->setProperty(kNabidkaDo, hi);
    double v = 0;
    try {
        v = NactiDesetinneCislo(prvek);
    } catch (...) {
        prvek->setProperty(kNabidkaOd, predOd);
        prvek->setProperty(kNabidkaDo, predDo);
        throw;
    }
    prvek->setProperty(kNabidkaOd, predOd);
    prvek->setProperty(kNabidkaDo, predDo);
    if (prazdnyPovolen && OrizniText(TextPrvku(prvek)).isEmpty()) return v;
    KontrolaRozsahuPole(prvek, v, lo, hi);
    return v;
}

double NactiDesetinneCisloAUprav(QLineEdit *edit, bool prepsat) {
    if (double presne = 0; PresnaHodnota(edit, presne)) return presne;
    const double v = SFokusemPriChybe(edit, false, [&] { return DesetinneCisloZTextu(edit->text()); });
    KontrolaVlastnihoRozsahu(edit, v, false);
    const QString tvar = KratkyTvarCisla(v);
    if (prepsat && tvar != edit->text()) edit->setText(tvar);
    return v;
}

void ZobrazDesetinneCislo(QWidget *edit, double value) { ZobrazPresneCislo(edit, value, value == 0); }

void ZobrazPresneCislo(QWidget *pole, double value, bool prazdne) {
    ZobrazPresneCislo(pole, value, prazdne ? QString() : KratkyTvarCisla(value));
}

void ZobrazPresneCislo(QWidget *pole, double value, const QString &text) {
    if (!pole) return;
    NastavTextPrvku(pole, text);
    // A combo box without an edit shows only its items: what it shows is compared, not what
    // was asked for.
    const QString ukazano = UNI::TextPrvku(pole);
    pole->setProperty(kPresne, ukazano.isEmpty() ? QVariant() : QVariant(value));
    pole->setProperty(kPresneText, ukazano.isEmpty() ? QVariant() : QVariant(ukazano));
}

void ZobrazDelku(QWidget *pole, double metry, bool prazdne) {
    ZobrazPresneCislo(pole, metry, prazdne ? QString() : TextDelky(metry));
}

bool PonechaneCislo(const QWidget *pole, double &value) { return pole && PresnaHodnota(pole, value); }

void ZobrazCeleCislo(QWidget *edit, int value) { NastavTextPrvku(edit, value == 0 ? QString() : QString::number(value)); }

} // namespace UNI

namespace Prom {
void ZkusNastavitFokus(QWidget *prvek) {
    if (!prvek || !prvek->isEnabled()) return;
    // A wrong value on a page the user is not looking at: bring its page (tab or stacked page)
    // forward, so the user sees which field the message is about. A field hidden for any other
    // reason (a window not shown, a control hidden on purpose) is left alone.
    if (!prvek->isVisible()) {
        QWidget *okno = prvek->window();
        if (!okno || !okno->isVisible()) return;
        std::vector<std::pair<QStackedWidget *, QWidget *>> stranky;
        for (QWidget *w = prvek; w && w != okno; w = w->parentWidget()) {
            if (!w->isHidden()) continue;
            auto *zasobnik = qobject_cast<QStackedWidget *>(w->parentWidget());
            if (!zasobnik || zasobnik->indexOf(w) < 0) return;
            stranky.emplace_back(zasobnik, w);
        }
        // Outer pages first, so an inner tab widget is shown before its own page is chosen.
        for (auto it = stranky.rbegin(); it != stranky.rend(); ++it) {
            // A tab widget's pages sit in its own stack: switching through the tab widget keeps
            // its tab bar in step.
            if (auto *karty = qobject_cast<QTabWidget *>(it->first->parentWidget()); karty && karty->indexOf(it->second) >= 0)
                karty->setCurrentWidget(it->second);
            else it->first->setCurrentWidget(it->second);
        }
        if (!prvek->isVisible()) return;
    }
    for (QWidget *w = prvek->parentWidget(); w; w = w->parentWidget())
        if (auto *a = qobject_cast<QScrollArea *>(w)) a->ensureWidgetVisible(prvek);
    prvek->setFocus(Qt::OtherFocusReason);
}
} // namespace Prom
