#include "core/ui/UNIVstup.h"
#include "core/TvarCisla.h"
#include "core/ui/PoleDelky.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFormLayout>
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

QString NazevPole(const QWidget *prvek) { return prvek->property(kNazevPole).toString(); }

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
    if (UNI::DejRozsah(prvek, lo, hi) && !prvek->property(kMezPlanu).toBool())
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
        if (!NazevPole(prvek).isEmpty()) {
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
    static const QRegularExpression sJednotkou(QStringLiteral("^(.*\\S)\\s*[\\(\\[]([^\\s\\)\\]]{1,4})[\\)\\]]$"));
    const auto cistyText = [](QString t) {
        t.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QChar(1), QLatin1Char('&'));
        t = t.trimmed();
        while (t.endsWith(QLatin1Char(':'))) t.chop(1);
        return t.trimmed();
    };
    std::vector<std::pair<QWidget *, QGroupBox *>> pojmenovana;
    for (QFormLayout *f : okno->findChildren<QFormLayout *>()) {
        for (int r = 0; r < f->rowCount(); ++r) {
            QLayoutItem *popisek = f->itemAt(r, QFormLayout::LabelRole);
            QLayoutItem *pole = f->itemAt(r, QFormLayout::FieldRole);
            auto *l = popisek ? qobject_cast<QLabel *>(popisek->widget()) : nullptr;
            if (!l || !pole) continue;
            QString nazev = cistyText(l->text()), jednotka = vychoziJednotka;
            if (const auto m = sJednotkou.match(nazev); m.hasMatch()) {
                nazev = m.captured(1);
                jednotka = m.captured(2);
            }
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
                NastavNazevPole(w, jmeno, jednotka);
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

void KontrolaRozsahuPole(QWidget *pole, double value, double lo, double hi, bool celeCislo) {
    if (lo <= value && value <= hi) return;
    Prom::ZkusNastavitFokus(pole);
    OznacVse(pole);
    if (NazevPole(pole).isEmpty()) {
        if (celeCislo) KontrolaRozsahuCelehoCisla(value, lo, hi);
        else KontrolaRozsahu(value, lo, hi);
        return;
    }
    throw ExChybnaHodnota(QStringLiteral("%1: vámi zadaná hodnota (%2) je mimo povolený rozsah (od %3 do %4).")
                              .arg(NazevPole(pole), SJednotkou(pole, TextCislaZpravy(value)), TextCislaZpravy(lo),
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
    const double v = NactiDesetinneCislo(prvek);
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
