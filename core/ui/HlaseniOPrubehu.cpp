/*
 * Shows a small note during a long operation that keeps the event loop waiting.
 * ZobrazHlaseniADejFormular makes and shows it; the operation then calls NastavPostup repeatedly,
 * which moves the bar, lets waiting events run and returns whether Storno was pressed. The first
 * such call also makes the note an event filter of the application, so input for other windows is
 * swallowed until the note is destroyed. The destructor takes back the filter and the cursor.
 */
#include "core/ui/HlaseniOPrubehu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <QWindow>

THlaseniOPrubehuForm::THlaseniOPrubehuForm(QWidget *hlavni)
    : QWidget(hlavni, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("HlaseniOPrubehu"));
    setWindowTitle(QStringLiteral("Hortana"));
    setWindowModality(Qt::NonModal);
    auto *svisle = new QVBoxLayout(this);
    auto *l = new QHBoxLayout;
    svisle->addLayout(l);
    auto *obrazek = new QLabel(this);
    obrazek->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    l->addWidget(obrazek);
    eText = new QLabel(QStringLiteral("Prosím počkejte..."), this);
    eText->setObjectName(QStringLiteral("eText"));
    eText->setWordWrap(true);
    eText->setMinimumWidth(320);
    l->addWidget(eText, 1);
    auto *dole = new QHBoxLayout;
    svisle->addLayout(dole);
    ePostup = new QProgressBar(this);
    ePostup->setObjectName(QStringLiteral("ePostup"));
    ePostup->setRange(0, 1000);
    ePostup->setValue(0);
    ePostup->setTextVisible(false);
    ePostup->hide();
    dole->addWidget(ePostup, 1);
    btnStorno = new QPushButton(QStringLiteral("Storno"), this);
    btnStorno->setObjectName(QStringLiteral("btnStorno"));
    btnStorno->hide();
    dole->addWidget(btnStorno);
    connect(btnStorno, &QPushButton::clicked, this, [this] {
        // The press just sets the flag; the operation learns of it from NastavPostup or Zruseno.
        // The flag isn't cleared again, and with the button disabled Esc no longer presses it
        // either.
        fZruseno = true;
        btnStorno->setEnabled(false);
    });
}

THlaseniOPrubehuForm::~THlaseniOPrubehuForm() {
    if (fFiltr) qApp->removeEventFilter(this);
    if (fKurzor) QApplication::restoreOverrideCursor();
}

THlaseniOPrubehuForm *THlaseniOPrubehuForm::ZobrazHlaseniADejFormular(QWidget *hlavni, const QString &text) {
    try {
        // A hidden main window isn't used as the parent; the note then has no parent to delete it.
        auto *f = new THlaseniOPrubehuForm(hlavni && hlavni->isVisible() ? hlavni : nullptr);
        f->NastavText(text);
        f->adjustSize();
        const QRect kolem = hlavni && hlavni->isVisible()
                                ? hlavni->frameGeometry()
                                : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                                    : QRect(0, 0, 800, 600));
        f->move(kolem.center() - QPoint(f->width() / 2, f->height() / 2));
        f->show();
        f->repaint();
        return f;
    } catch (...) {
        return nullptr;
    }
}

void THlaseniOPrubehuForm::NastavText(const QString &text) {
    eText->setText(text);
    if (isVisible()) {
        adjustSize();
        repaint();
    }
}

bool THlaseniOPrubehuForm::NastavPostup(double podil, bool lzeZrusit) {
    // Asked before setVisible changes the answer: true when the bar is still hidden or the
    // button's state differs from the wanted one. isHidden serves here because isVisible is also
    // false while the note itself isn't shown.
    const bool noveCasti = ePostup->isHidden() || btnStorno->isHidden() == lzeZrusit;
    ePostup->setVisible(true);
    btnStorno->setVisible(lzeZrusit);
    if (noveCasti && isVisible()) adjustSize();
    // NaN and infinity count as 0, and 1.5 as 1. A share of 0.3337 becomes lround(333.7) = 334 of
    // the 1000 steps.
    const double p = std::isfinite(podil) ? std::clamp(podil, 0.0, 1.0) : 0.0;
    ePostup->setValue(int(std::lround(p * ePostup->maximum())));
    if (!fFiltr) {
        // Only this note takes the user's input while the operation runs.
        qApp->installEventFilter(this);
        fFiltr = true;
    }
    if (lzeZrusit && !fKurzor) {
        // The hourglass of the operation would hide that the button can be pressed.
        QApplication::setOverrideCursor(Qt::BusyCursor);
        fKurzor = true;
    }
    // Slots and timers run inside this call, so the operation must be in a state that bears it.
    // The flag is read afterwards, so a press handled here is returned at once.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return fZruseno;
}

bool THlaseniOPrubehuForm::eventFilter(QObject *o, QEvent *e) {
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Close: {
        auto *w = qobject_cast<QWidget *>(o);
        // Input passes the filter first for the QWindow and then for the widget, so the note's own
        // window handle must be let through as well.
        const bool nase = w ? (w == this || isAncestorOf(w)) : (o == windowHandle());
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape &&
            btnStorno->isVisible() && btnStorno->isEnabled()) {
            btnStorno->click();
            return true;
        }
        // The note's own close is refused by closeEvent; the others wait for the operation.
        if (nase) return e->type() == QEvent::Close ? QWidget::eventFilter(o, e) : false;
        if (o->isWidgetType() || o->isWindowType()) return true;
        return false;
    }
    default: return QWidget::eventFilter(o, e);
    }
}

void THlaseniOPrubehuForm::closeEvent(QCloseEvent *e) { e->ignore(); }
