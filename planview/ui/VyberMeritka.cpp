/*
 * Offers a scale either as a radio button or as typed text and keeps the edit as the single source
 * of the result: a click on a usual scale copies its number into the edit, and OK reads only the
 * edit, whichever button is checked. Each showing starts from mer, which must be set beforehand,
 * and OK writes it back. An event filter on the whole application catches digits and double clicks
 * before the controls handle them.
 */
#include "planview/ui/VyberMeritka.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/UNIZpravy.h"
#include "core/ui/UNIVstup.h"

const QList<int> &TVyberMeritkaForm::ObvyklaMeritka() {
    static const QList<int> m = {10, 15, 20, 25, 50, 100, 150, 200, 250, 500, 1000, 1500, 2000, 2500, 2880, 5000, 10000};
    return m;
}

TVyberMeritkaForm::TVyberMeritkaForm(QWidget *parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QStringLiteral("Výběr měřítka"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto *skupina = new QGroupBox(QStringLiteral("Vyberte měřítko:"), pHlavni);
    auto *mrizka = new QGridLayout(skupina);
    const QList<int> &m = ObvyklaMeritka();
    // Rounds up so that three columns hold all the buttons, filled downwards: 17 scales give (17 +
    // 2) / 3 = 6 rows, so index 6 (150) starts the second column at row 0.
    const int radku = (int(m.size()) + 2) / 3;
    for (int i = 0; i < m.size(); ++i) {
        auto *r = new QRadioButton(QStringLiteral("1 : %1").arg(m[i]), skupina);
        r->setProperty("tag", m[i]);
        r->installEventFilter(this);
        mrizka->addWidget(r, i % radku, i / radku);
        Meritka << r;
        connect(r, &QRadioButton::clicked, this, [this, r] {
            Jine->setText(QString::number(r->property("tag").toInt()));
            Jine->setEnabled(false);
        });
    }
    xJine = new QRadioButton(QStringLiteral("ji&né - 1 :"), skupina);
    xJine->installEventFilter(this);
    Jine = new QLineEdit(skupina);
    Jine->setToolTip(QStringLiteral("Ruční zadání měřítka (F4)"));
    Jine->setEnabled(false);
    mrizka->addWidget(xJine, radku, 0);
    mrizka->addWidget(Jine, radku, 1, 1, 2);
    // The clicked signal does not come from setChecked, so code that checks this button itself
    // must also enable the edit.
    connect(xJine, &QRadioButton::clicked, this, [this] {
        Jine->setEnabled(xJine->isChecked());
        Jine->selectAll();
        if (Jine->isEnabled()) Jine->setFocus();
    });
    fHlavniLayout->addWidget(skupina);
    auto *pozn = new QLabel(QStringLiteral("Chcete-li zadat jiné měřítko, můžete rovnou začít toto měřítko psát - není "
                                           "nutné nejprve ručně přepínat na položku \u201Ejiné\u201C."),
                            pHlavni);
    pozn->setWordWrap(true);
    pozn->setAlignment(Qt::AlignCenter);
    fHlavniLayout->addWidget(pozn);

    aJineMeritko = new QAction(this);
    aJineMeritko->setShortcut(Qt::Key_F4);
    aJineMeritko->setShortcutContext(Qt::WindowShortcut);
    addAction(aJineMeritko);
    connect(aJineMeritko, &QAction::triggered, this, [this] { ZvolJine(); });
    // Key presses reach the form before its controls.
    qApp->installEventFilter(this);
}

void TVyberMeritkaForm::ZvolJine() {
    xJine->setChecked(true);
    Jine->setEnabled(true);
    Jine->setFocus();
    Jine->selectAll();
}

void TVyberMeritkaForm::showEvent(QShowEvent *e) {
    const QString text = UNI::KratkyTvarCisla(std::round(mer * 1000000.0) / 1000000.0);
    QRadioButton *shoda = nullptr;
    // The comparison is exact: 100 finds its button, while 100.5 finds none and opens as another
    // scale.
    for (QRadioButton *r : Meritka)
        if (r->property("tag").toInt() != 0 && r->property("tag").toInt() == mer) shoda = r;
    Jine->setText(text);
    if (shoda) {
        shoda->setChecked(true);
        Jine->setEnabled(false);
        shoda->setFocus();
    } else {
        ZvolJine();
    }
    VzorForm::VycentrujNaHlavnimOkne(this);
    TVzorBezPaneluOkForm::showEvent(e);
}

bool TVyberMeritkaForm::eventFilter(QObject *o, QEvent *e) {
    if (e->type() == QEvent::MouseButtonDblClick && (o == xJine || Meritka.contains(o))) {
        // A real click, not setChecked, so that the clicked handler fills the edit before OKClick
        // reads it.
        if (auto *r = qobject_cast<QRadioButton *>(o)) r->click();
        VzorForm::SpustSOsetrenim([this] { OKClick(); });
        return true;
    }
    if (e->type() == QEvent::KeyPress && isVisible()) {
        auto *w = qobject_cast<QWidget *>(o);
        // The edit is left out, or each further digit typed there would replace the whole text.
        if (w && w->window() == this && o != Jine && w->isWidgetType()) {
            const auto *k = static_cast<QKeyEvent *>(e);
            const QString t = k->text();
            if (t.size() == 1 && t[0] >= QLatin1Char('0') && t[0] <= QLatin1Char('9') &&
                !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                // ZvolJine would select the text and the next digit would overwrite this one; with
                // the cursor at the end, 7 and then 5 give 75.
                Jine->setText(t);
                xJine->setChecked(true);
                Jine->setEnabled(true);
                Jine->setFocus();
                Jine->end(false);
                return true;
            }
        }
    }
    return TVzorBezPaneluOkForm::eventFilter(o, e);
}

void TVyberMeritkaForm::OKClick() {
    const double v = UNI::NactiDesetinneCisloAUprav(Jine, true);
    // The lower bound keeps mer positive: an entry read as 0 becomes 0.1.
    mer = std::max(0.1, v);
    done(ModalniVysledek::mrOk);
}
