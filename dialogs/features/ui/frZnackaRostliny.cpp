#include "dialogs/features/ui/frZnackaRostliny.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
TZnackaRostlinyFrame::tVyberZnacky &VyberZnackyFunkce() {
    static TZnackaRostlinyFrame::tVyberZnacky f;
    return f;
}
TZnackaRostlinyFrame::tNahledZnacky &NahledZnackyFunkce() {
    static TZnackaRostlinyFrame::tNahledZnacky f;
    return f;
}
} // namespace

TZnackaRostlinyFrame::tVyberZnacky TZnackaRostlinyFrame::NastavVyber(tVyberZnacky vyber) {
    tVyberZnacky stary = std::move(VyberZnackyFunkce());
    VyberZnackyFunkce() = std::move(vyber);
    return stary;
}

TZnackaRostlinyFrame::tNahledZnacky TZnackaRostlinyFrame::NastavNahled(tNahledZnacky nahled) {
    tNahledZnacky stary = std::move(NahledZnackyFunkce());
    NahledZnackyFunkce() = std::move(nahled);
    return stary;
}

TZnackaRostlinyFrame::TZnackaRostlinyFrame(QWidget *parent) : QGroupBox(QStringLiteral("Uživatelská značka:"), parent) {
    auto *l = new QHBoxLayout(this);
    pxZnacka = new QWidget(this);
    pxZnacka->setObjectName(QStringLiteral("pxZnacka"));
    pxZnacka->setToolTip(QStringLiteral("Půdorysná značka rostliny"));
    pxZnacka->setCursor(Qt::PointingHandCursor);
    pxZnacka->setFixedSize(48, 48);
    pxZnacka->installEventFilter(this);
    l->addWidget(pxZnacka);
    aVybrat = new QAction(QStringLiteral("&Vybrat značku..."), this);
    aVybrat->setToolTip(QStringLiteral("Vybrat uživatelskou značku"));
    aStandardni = new QAction(QStringLiteral("&Standardní"), this);
    aStandardni->setToolTip(QStringLiteral("Použít standardní značku"));
    auto *tlacitka = new QVBoxLayout;
    bVybrat = new QPushButton(aVybrat->text(), this);
    bVybrat->setObjectName(QStringLiteral("bVybrat"));
    bVybrat->setToolTip(aVybrat->toolTip());
    bStandardni = new QPushButton(aStandardni->text(), this);
    bStandardni->setObjectName(QStringLiteral("bStandardni"));
    bStandardni->setToolTip(aStandardni->toolTip());
    for (QPushButton *b : {bVybrat, bStandardni}) {
        b->setAutoDefault(false);
        tlacitka->addWidget(b);
    }
    l->addLayout(tlacitka);
    l->addStretch(1);
    connect(aVybrat, &QAction::triggered, this, [this] { Vybrat(); });
    connect(aStandardni, &QAction::triggered, this, [this] { Standardni(); });
    connect(bVybrat, &QPushButton::clicked, aVybrat, &QAction::trigger);
    connect(bStandardni, &QPushButton::clicked, aStandardni, &QAction::trigger);
    // Without the user symbol library there is nothing to pick from.
    const bool muze = bool(VyberZnackyFunkce());
    aVybrat->setEnabled(muze);
    bVybrat->setEnabled(muze);
}

void TZnackaRostlinyFrame::NastavZnacku(int16_t znacka) {
    fZnacka = znacka < -1 ? int16_t(-1) : znacka;
    pxZnacka->update();
}

void TZnackaRostlinyFrame::Vybrat() {
    const tVyberZnacky &f = VyberZnackyFunkce();
    if (!f) return;
    int16_t z = fZnacka;
    if (f(this, z)) NastavZnacku(z);
    // Also after Storno: the picker may have changed or deleted the symbol shown here.
    pxZnacka->update();
}

void TZnackaRostlinyFrame::Standardni() { NastavZnacku(0); }

bool TZnackaRostlinyFrame::eventFilter(QObject *o, QEvent *e) {
    if (o != pxZnacka) return QGroupBox::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::Paint: {
        QPainter p(pxZnacka);
        const QRect r = pxZnacka->rect();
        p.setPen(QColor(0, 128, 0));
        const tNahledZnacky &n = NahledZnackyFunkce();
        if (fZnacka > 0 && n) {
            p.fillRect(r, Qt::white);
            if (n(p, r.adjusted(2, 2, -2, -2), fZnacka)) return true;
        }
        p.fillRect(r, palette().color(QPalette::Button));
        // A symbol no longer in the library shows as the plan draws it: the standard symbol.
        if (fZnacka >= 0) {
            // The standard symbol: a crown circle with its centre.
            p.setRenderHint(QPainter::Antialiasing);
            p.drawEllipse(r.adjusted(8, 8, -8, -8));
            p.drawPoint(r.center());
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) aVybrat->trigger();
        return true;
    case QEvent::ContextMenu: {
        QMenu m(this);
        m.addAction(aVybrat);
        m.addAction(aStandardni);
        m.exec(static_cast<QContextMenuEvent *>(e)->globalPos());
        return true;
    }
    default:
        return QGroupBox::eventFilter(o, e);
    }
}
