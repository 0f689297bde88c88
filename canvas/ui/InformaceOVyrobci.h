#pragma once
// Information forms about the manufacturers whose textures and items the program carries:
// a description, a logo, and web and e-mail labels that open in the desktop's programs.
#include <QDialog>
#include <QLabel>

class QPlainTextEdit;
class QPushButton;

// A label that reports a click.
class tOdkazLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void klik();

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
};

class TInformaceOVyrobciForm : public QDialog {
    Q_OBJECT
public:
    explicit TInformaceOVyrobciForm(QWidget *parent = nullptr);

    QPlainTextEdit *eInfo;
    tOdkazLabel *imgLogo;
    tOdkazLabel *eWeb;
    tOdkazLabel *eEmail;
    QPushButton *btnZavrit;

    // The manufacturers' forms switch the logo's click off.
    void SetLogoOtevira(bool otevira) { fLogoOtevira = otevira; }

public slots:
    void OtevriWeb();
    void OtevriEmail();

protected:
    void Nastav(const QString &titulek, const QString &info, const QString &web, const QString &email,
                const QColor &barvaLoga, const QString &textLoga);

private:
    bool fLogoOtevira = true;
};

class TInformaceOVyrobci_DitonForm : public TInformaceOVyrobciForm {
    Q_OBJECT
public:
    explicit TInformaceOVyrobci_DitonForm(QWidget *parent = nullptr);
};
class TInformaceOVyrobci_HeroldForm : public TInformaceOVyrobciForm {
    Q_OBJECT
public:
    explicit TInformaceOVyrobci_HeroldForm(QWidget *parent = nullptr);
};
class TInformaceOVyrobci_SaternusForm : public TInformaceOVyrobciForm {
    Q_OBJECT
public:
    explicit TInformaceOVyrobci_SaternusForm(QWidget *parent = nullptr);
};

namespace InformaceOVyrobci {
// The information form of a manufacturer's id (DITON, HEROLD, SATERNUS), or nullptr.
QWidget *VytvorFormular(const QString &id);
}  // namespace InformaceOVyrobci
