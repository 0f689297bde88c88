#include "core/ui/UNIOvladani.h"

#include <QAction>
#include <QApplication>
#include <QToolButton>
#include <QPushButton>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QHeaderView>
#include <QTableView>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "core/UNIZpravy.h"
#include "core/ui/Barva.h"
#include "core/ui/DrawGrid.h"
#include "core/ui/TrackBar.h"
#include "core/ui/UNIVstup.h"

namespace UNI {

void NastavTriStav(QCheckBox *box, uint8_t stav) {
    if (!box) return;
    if (stav == 1) box->setCheckState(Qt::Unchecked);
    else if (stav == 2) box->setCheckState(Qt::Checked);
    else {
        box->setTristate(true);
        box->setCheckState(Qt::PartiallyChecked);
    }
}

uint8_t DejTriStav(const QCheckBox *box) {
    if (!box) return 0;
    switch (box->checkState()) {
    case Qt::Unchecked: return 1;
    case Qt::Checked: return 2;
    default: return 0;
    }
}

void NastavAllowGrayed(const QList<QCheckBox *> &boxy, bool povolit) {
    for (QCheckBox *b : boxy) {
        if (!b) continue;
        // Qt drops the grayed state when tristate is switched off, so a box that shows it
        // keeps it until the user clicks (the click then cycles between two states only).
        const bool sedy = b->checkState() == Qt::PartiallyChecked;
        b->setTristate(povolit || sedy);
        if (!povolit && sedy) {
            QObject::connect(b, &QCheckBox::clicked, b, [b] { b->setTristate(false); }, Qt::SingleShotConnection);
        }
    }
}

void SpolecnaHodnotaCheckBox(QCheckBox *box, bool h1, bool h2) {
    if (!box) return;
    if (h1 == h2) box->setCheckState(h1 ? Qt::Checked : Qt::Unchecked);
    else NastavTriStav(box, 0);
}

void SpolecnaHodnotaCheckBoxObracene(QCheckBox *box, bool h1, bool h2, bool povolitGrayed, bool obracene) {
    if (!box) return;
    box->setTristate(povolitGrayed);
    if (h1 == h2) box->setCheckState((h1 != obracene) ? Qt::Checked : Qt::Unchecked);
    else NastavTriStav(box, 0);
}

void SpolecnyBitCheckBox(QCheckBox *box, uint32_t maska, uint32_t priznaky1, uint32_t priznaky2, bool povolitGrayed,
                         bool obracene) {
    if (!box) return;
    box->setTristate(povolitGrayed);
    const bool s1 = (priznaky1 & maska) != 0;
    const bool s2 = (priznaky2 & maska) != 0;
    if (s1 == s2) box->setCheckState((s1 != obracene) ? Qt::Checked : Qt::Unchecked);
    else NastavTriStav(box, 0);
}

void SpolecnaHodnotaRadioButtony(QRadioButton *proFalse, QRadioButton *proTrue, bool h1, bool h2) {
    if (h1 == h2) {
        if (h1 && proTrue) proTrue->setChecked(true);
        if (!h1 && proFalse) proFalse->setChecked(true);
        return;
    }
    // Radio buttons of one group refuse to be all unchecked while exclusive.
    for (QRadioButton *r : {proFalse, proTrue}) {
        if (!r) continue;
        const bool exkluzivni = r->autoExclusive();
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(exkluzivni);
    }
}

bool StejnaCisla(double a, double b) {
    // Exactly: a value shown as common is written back to every element by OK, so values
    // that differ in their last digits must not pass for one.
    return a == b || (std::isnan(a) && std::isnan(b));
}

void SpolecneCisloEdit(QLineEdit *edit, double h1, double h2) {
    if (!edit) return;
    if (StejnaCisla(h1, h2)) ZobrazPresneCislo(edit, h1, false);
    else ZobrazPresneCislo(edit, 0, true);
}

void SpolecneCisloComboBox(QComboBox *combo, double h1, double h2) {
    if (!combo) return;
    if (!combo->isEditable()) {
        combo->setCurrentIndex(combo->findText(StejnaCisla(h1, h2) ? KratkyTvarCisla(h1) : QString()));
        return;
    }
    if (StejnaCisla(h1, h2)) ZobrazPresneCislo(combo, h1, false);
    else ZobrazPresneCislo(combo, 0, true);
}

void SpolecnyTextEdit(QLineEdit *edit, const QString &t1, const QString &t2) {
    if (edit) edit->setText(t1 == t2 ? t1 : QString());
}

void SpolecnyTextComboBox(QComboBox *combo, const QString &t1, const QString &t2) {
    if (!combo) return;
    const QString t = t1 == t2 ? t1 : QString();
    if (combo->isEditable()) combo->setEditText(t);
    else combo->setCurrentIndex(combo->findText(t));
}

void SpolecnaBarva(tBarva *swatch, TAlphaColor b1, TAlphaColor b2) {
    SpolecnaBarva(swatch, b1 == b2 ? std::optional<TAlphaColor>(b1) : std::nullopt);
}

void SpolecnaBarva(tBarva *swatch, std::optional<TAlphaColor> spolecna) {
    if (!swatch) return;
    swatch->SetBarvaBgra(spolecna.value_or(0));
    swatch->Ruzne = !spolecna;
    swatch->Zmenil = false;
}

void SpolecnaBarvaPalety(tBarva *swatch, uint8_t b1, uint8_t b2) {
    if (!swatch) return;
    swatch->SetBarva(b1 == b2 ? b1 : Barva::kIndexBezBarvy);
    swatch->Ruzne = b1 != b2;
    swatch->Zmenil = false;
}

void TrackBarBezHodnoty(tTrackBar *bar) {
    if (!bar) return;
    bar->SetSliderVisible(false);
    bar->AutomatickeTazeni = true;
}

void NastavTrackBar(tTrackBar *bar, int pozice) {
    if (!bar) return;
    bar->SetSliderVisible(true);
    bar->AutomatickeTazeni = false;
    bar->setValue(pozice);
}

void CheckBoxDoBitu(uint32_t &priznaky, const QCheckBox *box, uint32_t maska, bool obracene) {
    if (!box || box->checkState() == Qt::PartiallyChecked) return;
    if (box->isChecked() != obracene) priznaky |= maska;
    else priznaky &= ~maska;
}

void CheckBoxDoBituByte(uint8_t &priznaky, const QCheckBox *box, uint8_t maska, bool obracene) {
    uint32_t p = priznaky;
    CheckBoxDoBitu(p, box, maska, obracene);
    priznaky = uint8_t(p);
}

namespace {
class tDrzProgramove {
public:
    explicit tDrzProgramove(bool &b) : fB(b), fPuvodni(b) { fB = true; }
    ~tDrzProgramove() { fB = fPuvodni; }

private:
    bool &fB;
    bool fPuvodni;
};
} // namespace

void EditDoTrackBaru(bool &programove, tTrackBar *bar, QLineEdit *edit) {
    if (!bar || !edit) return;
    tDrzProgramove drz(programove);
    try {
        const double v = DesetinneCisloZTextu(edit->text());
        bar->setValue(int(std::nearbyint(v)));  // ties to even under the default rounding mode
    } catch (...) {
    }
}

void TrackBarDoEditu(bool &programove, QLineEdit *edit, tTrackBar *bar) {
    if (!bar || !edit) return;
    tDrzProgramove drz(programove);
    edit->setText(QString::number(bar->value()));
}

double KoeficientZPozice(int pozice, int lo, int hi, int stred, double zaklad) {
    if (hi <= lo || zaklad == 0) return 1;
    const int pos = std::clamp(pozice, lo, hi);
    const double c = (lo <= stred && stred < hi) ? stred : (hi - lo) / 2.0;
    return std::pow(zaklad, (pos - c) / (hi - c));
}

double KoeficientZPoziceSymetricky(int pozice, int lo, int hi, double zaklad) {
    if (hi <= lo || zaklad == 0) return 1;
    const int pos = std::clamp(pozice, lo, hi);
    const double m = (hi - lo) / 2.0;
    return std::pow(zaklad, (pos - m) / m);
}

double TrackBarNaKoeficient(const tTrackBar *bar, int stred, double zaklad) {
    if (!bar) return 1;
    return KoeficientZPozice(bar->value(), bar->minimum(), bar->maximum(), stred, zaklad);
}

void KoeficientNaTrackBar(tTrackBar *bar, double koeficient, int stred, double zaklad) {
    if (!bar || bar->maximum() <= bar->minimum() || zaklad == 0 || koeficient <= 0) return;
    // A base of 1 maps every position to 1 and a negative base has no logarithm: no
    // position stands for the factor, so the slider stays where it is.
    const double logZakladu = zaklad > 0 ? std::log(zaklad) : 0;
    if (logZakladu == 0 || !std::isfinite(koeficient)) return;
    const double poz = stred + std::log(koeficient) / logZakladu * (bar->maximum() - stred);
    if (!std::isfinite(poz)) return;
    // Limited to the slider's range before the conversion: a factor far beyond the base
    // would not fit an int.
    const double omezena = std::clamp(poz + (poz >= 0 ? 1e-9 : -1e-9), double(bar->minimum()), double(bar->maximum()));
    bar->setValue(int(std::trunc(omezena)));
}

double TrackBarNaKoeficientSymetricky(const tTrackBar *bar, double zaklad) {
    if (!bar) return 1;
    return KoeficientZPoziceSymetricky(bar->value(), bar->minimum(), bar->maximum(), zaklad);
}

bool ZpracujEnter(QWidget *formular, int &klavesa) {
    if (klavesa != 13 && klavesa != Qt::Key_Return && klavesa != Qt::Key_Enter) return false;
    QWidget *f = formular ? formular->focusWidget() : QApplication::focusWidget();
    // No control holds the focus (a window system may activate a dialog without giving one
    // the focus): there is nothing to move on from, and Enter is the form's own, which in a
    // dialog presses its default button.
    if (!f) return false;
    klavesa = 0;
    // The field itself and its own parts (an editable box's edit, whose focus is the box's):
    // the focus goes on past them.
    const auto cil = [](QWidget *w) {
        while (w && w->focusProxy()) w = w->focusProxy();
        return w;
    };
    const auto svuj = [&](QWidget *w) { return cil(w) == cil(f) || f->isAncestorOf(w); };
    // A button on the way is passed over (Tab reaches it; Enter on it presses it), all but the
    // default one, which Enter reaches at the end of the fields.
    const auto tlacitko = [](QWidget *w) {
        if (qobject_cast<QToolButton *>(w)) return true;
        const auto *b = qobject_cast<QPushButton *>(w);
        return b && !b->isDefault();
    };
    QWidget *dalsi = f->nextInFocusChain();
    while (dalsi && dalsi != f &&
           (svuj(dalsi) || tlacitko(dalsi) || !(dalsi->focusPolicy() & Qt::TabFocus && dalsi->isEnabled() && dalsi->isVisible())))
        dalsi = dalsi->nextInFocusChain();
    if (dalsi && dalsi != f) dalsi->setFocus(Qt::TabFocusReason);
    return true;
}

QString ZalomenaBublina(const QString &text, const QWidget *kde) {
    if (text.isEmpty() || Qt::mightBeRichText(text)) return text;
    const QScreen *s = kde && kde->screen() ? kde->screen() : QGuiApplication::primaryScreen();
    const int obrazovka = s ? s->availableGeometry().width() : 1280;
    const int nejvic = std::max(160, std::min(600, obrazovka / 2));
    const QFontMetrics fm(QToolTip::font());
    QStringList radky;
    for (const QString &odstavec : text.split(QLatin1Char('\n'))) {
        QString radek;
        for (QString slovo : odstavec.split(QLatin1Char(' '))) {
            const QString spolu = radek.isEmpty() ? slovo : radek + QLatin1Char(' ') + slovo;
            if (radek.isEmpty() || fm.horizontalAdvance(spolu) <= nejvic) {
                radek = spolu;
            } else {
                radky << radek;
                radek = slovo;
            }
            // A word wider than a line by itself (a long path) is cut where the line ends.
            while (fm.horizontalAdvance(radek) > nejvic && radek.size() > 1) {
                int n = radek.size() - 1;
                while (n > 1 && fm.horizontalAdvance(radek.left(n)) > nejvic) --n;
                radky << radek.left(n);
                radek = radek.mid(n);
            }
        }
        radky << radek;
    }
    return radky.join(QLatin1Char('\n'));
}

bool ZpracujEscape(int &klavesa) {
    if (klavesa != 27 && klavesa != Qt::Key_Escape) return false;
    klavesa = 0;
    return true;
}

void ZkusSetFocus(QWidget *prvek) {
    if (prvek && prvek->isEnabled() && prvek->isVisible()) prvek->setFocus(Qt::OtherFocusReason);
}

void NastavJenProCteni(const QList<QWidget *> &prvky, bool jenProCteni) {
    for (QWidget *w : prvky) {
        auto *e = qobject_cast<QLineEdit *>(w);
        if (!e) continue;
        e->setReadOnly(jenProCteni);
        QPalette p = e->palette();
        const QColor barva = jenProCteni && e->parentWidget() ? e->parentWidget()->palette().color(QPalette::Window)
                                                             : QApplication::palette().color(QPalette::Base);
        p.setColor(QPalette::Base, barva);
        e->setPalette(p);
    }
}

QString TextSJednotkou(const QString &popisek, bool milimetry) {
    QString t = popisek;
    while (t.endsWith(QLatin1Char(' '))) t.chop(1);
    bool dvojtecka = false;
    if (t.endsWith(QLatin1Char(':'))) {
        dvojtecka = true;
        t.chop(1);
    }
    if (t.endsWith(QLatin1Char(']'))) {
        const int i = t.lastIndexOf(QLatin1Char('['));
        if (i >= 0) t.truncate(i);
        while (t.endsWith(QLatin1Char(' '))) t.chop(1);
    }
    if (!t.isEmpty()) t += QLatin1Char(' ');
    t += milimetry ? QStringLiteral("[mm]") : QStringLiteral("[m]");
    if (dvojtecka) t += QLatin1Char(':');
    return t;
}

void PridejJednotkuDoPopisku(QLabel *popisek, bool milimetry) {
    if (popisek) popisek->setText(TextSJednotkou(popisek->text(), milimetry));
}

void RestartujTimer(QTimer *casovac) {
    if (!casovac) return;
    casovac->stop();
    casovac->start();
}

tKurzor ZapniPresypaciHodiny() {
    // Qt keeps override cursors as a stack: pushing one and popping it later puts back
    // whatever showed before, the default cursor or an outer hourglass alike.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    return tKurzor{true};
}

void ObnovKurzor(tKurzor &predchozi) {
    if (!predchozi.zvednuto) return;
    predchozi.zvednuto = false;
    // Someone may have cleared every cursor meanwhile (VypniPresypaciHodiny).
    if (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

void VypniPresypaciHodiny() {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

bool JeStisknutyShift() { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier); }

void IkonaFormulareZAkce(QWidget *formular, const QAction *akce) {
    if (!formular || !akce || akce->icon().isNull()) return;
    formular->setWindowIcon(akce->icon());
}

int SirkaProTabulku(const QWidget *formular, const QTableView *tabulka) {
    if (!formular || !tabulka || !tabulka->model()) return 0;
    int sirka = 0;
    // A column's section already holds its cell and the grid line at its right edge.
    for (int c = 0; c < tabulka->model()->columnCount(); ++c)
        if (!tabulka->isColumnHidden(c)) sirka += tabulka->columnWidth(c);
    if (tabulka->verticalHeader()->isVisibleTo(tabulka)) sirka += tabulka->verticalHeader()->sizeHint().width();
    if (tabulka->frameShape() != QFrame::NoFrame) sirka += 4;
    sirka += tabulka->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tabulka);
    // What lies between the table and the window's edges: the margins of every layout on the
    // way and the frames of the widgets that hold it.
    for (const QWidget *w = tabulka; w && w != formular; w = w->parentWidget()) {
        QWidget *rodic = w->parentWidget();
        if (!rodic) break;
        if (rodic->layout()) {
            const QMargins m = rodic->layout()->contentsMargins();
            sirka += m.left() + m.right();
        }
        if (auto *ramec = qobject_cast<QFrame *>(rodic)) sirka += 2 * ramec->frameWidth();
    }
    const QScreen *obrazovka = formular->screen() ? formular->screen() : QGuiApplication::primaryScreen();
    if (obrazovka) sirka = std::min(sirka, obrazovka->geometry().width() - 15);
    return sirka;
}

int SirkaFormulareDleMrizky(QWidget *formular, const tDrawGrid *mrizka) {
    if (!formular || !mrizka) return 0;
    const int sirka = SirkaProTabulku(formular, mrizka);
    formular->resize(sirka, formular->height());
    return sirka;
}

} // namespace UNI

namespace {
// Widens a window to fit its title once its layout is complete (when it is polished, before
// it is first shown) and again whenever the title changes after that: the window's first
// control in its outermost layout gets the minimum width the title needs beyond the controls,
// so that the layout still widens the window for whatever its controls need. A window whose
// controls are wider than its title is left as it is.
class tSirkaDleTitulku : public QObject {
public:
    explicit tSirkaDleTitulku(QWidget *okno) : QObject(okno), fOkno(okno) {
        okno->installEventFilter(this);
        if (okno->testAttribute(Qt::WA_WState_Polished)) Uprav();
    }
    bool eventFilter(QObject *o, QEvent *e) override {
        if (o != fOkno) return false;
        if (e->type() == QEvent::Polish ||
            (e->type() == QEvent::WindowTitleChange && fOkno->testAttribute(Qt::WA_WState_Polished)))
            Uprav();
        return false;
    }

private:
    void Uprav() {
        QLayout *l = fOkno->layout();
        QWidget *prvni = nullptr;
        for (int i = 0; l && !prvni && i < l->count(); ++i) prvni = l->itemAt(i)->widget();
        if (!prvni) return;
        if (prvni != fPrvni) {
            if (fPrvni && fNastaveno) fPrvni->setMinimumWidth(fVlastniMinimum);
            fPrvni = prvni;
            fVlastniMinimum = prvni->minimumWidth();
            fNastaveno = false;
        }
        QFont f = QApplication::font();
        f.setBold(true);
        // The icon, the title bar's buttons and their margins beside the text.
        constexpr int kOkraj = 120;
        const QString titulek = fOkno->windowTitle();
        const QMargins m = l->contentsMargins();
        const int potreba = titulek.isEmpty() ? 0 : QFontMetrics(f).horizontalAdvance(titulek) + kOkraj - m.left() - m.right();
        // What the control's own layout needs, and its own minimum.
        const int obsah = std::max(fVlastniMinimum, prvni->minimumSizeHint().width());
        if (potreba > obsah) {
            prvni->setMinimumWidth(potreba);
            fNastaveno = true;
        } else if (fNastaveno) {
            prvni->setMinimumWidth(fVlastniMinimum);
            fNastaveno = false;
        }
    }
    QWidget *fOkno;
    QWidget *fPrvni = nullptr;
    int fVlastniMinimum = 0;
    bool fNastaveno = false;
};
} // namespace

namespace UNI {
void SirkaDleTitulku(QWidget *okno) {
    if (!okno) return;
    for (QObject *o : okno->children())
        if (dynamic_cast<tSirkaDleTitulku *>(o)) return;
    new tSirkaDleTitulku(okno);
}
} // namespace UNI
