#include "core/ui/HlaseniOPrubehu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QStyle>

THlaseniOPrubehuForm::THlaseniOPrubehuForm(QWidget *hlavni)
    : QWidget(hlavni, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("HlaseniOPrubehu"));
    setWindowTitle(QStringLiteral("Hortana"));
    setWindowModality(Qt::NonModal);
    auto *l = new QHBoxLayout(this);
    auto *obrazek = new QLabel(this);
    obrazek->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    l->addWidget(obrazek);
    eText = new QLabel(QStringLiteral("Prosím počkejte..."), this);
    eText->setObjectName(QStringLiteral("eText"));
    eText->setWordWrap(true);
    eText->setMinimumWidth(320);
    l->addWidget(eText, 1);
}

THlaseniOPrubehuForm *THlaseniOPrubehuForm::ZobrazHlaseniADejFormular(QWidget *hlavni, const QString &text) {
    try {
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

void THlaseniOPrubehuForm::closeEvent(QCloseEvent *e) { e->ignore(); }
