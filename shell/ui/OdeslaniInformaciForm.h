#pragma once
// The yearly question whether to send a description of the computer to the maker: it shows the
// facts and two live test drawings (OpenGL and the painter canvas), sends "Data.xml" on
// consent and plans the next question a year later or never ("Diagnostika.dat").
#include <QDate>
#include <QDialog>
#include <QUrl>
#include <memory>

#include "shell/InformaceOPocitaci.h"

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;

class TOdeslaniInformaciOPocitaciForm : public QDialog {
    Q_OBJECT
public:
    explicit TOdeslaniInformaciOPocitaciForm(QWidget *parent);
    ~TOdeslaniInformaciOPocitaciForm() override;

    // The diagnostics server ("https://host[:port]") from the settings; empty: nothing is sent
    // and the start-up does not ask.
    static QString Server();
    static void NastavServer(const QString &server);
    static QUrl AdresaOdeslani(const QString &server);
    static QString SouborNastaveni();  // "Diagnostika.dat" in the data folder
    // Whether the start-up asks today.
    static bool JeNaRade(const QDate &dnes);
    // Posts the document; true when the server's answer begins with "1". Raises ExHortana
    // when the server cannot be reached.
    static bool OdesliInformace(const QUrl &adresa, const tInformaceOPocitaci &info);

    // The fact lines as the labels show them.
    static QString TextProcesor1(const tInformaceOPocitaci &i);
    static QString TextProcesor2(const tInformaceOPocitaci &i);
    static QString TextPamet(const tInformaceOPocitaci &i);
    static QString TextMonitor(const tInformaceOPocitaci &i);
    static QString TextSystem(const tInformaceOPocitaci &i);

    void aOkOdeslatExecute();
    void aOkNeodesilatExecute();
    // The clock of the schedule (tests set their own day).
    static void NastavDnes(QDate (*dnes)());

    std::unique_ptr<tInformaceOPocitaci> Info;
    tInformaceOPocitaciNastaveni Nastaveni;
    QRadioButton *eOdeslat1 = nullptr, *eOdeslat0 = nullptr;
    QCheckBox *eDotazatPriste = nullptr;
    QPushButton *btnOk = nullptr;
    QLabel *eProcesor1 = nullptr, *eProcesor2 = nullptr, *ePamet = nullptr, *eMonitor = nullptr, *eWindows = nullptr;
    QLabel *eOpenGl1 = nullptr, *eOpenGl2 = nullptr, *eOpenGl3 = nullptr, *eDirect2D1 = nullptr;
    QLabel *pOpenGl = nullptr, *pDirect2D = nullptr;
    QAction *aOkOdeslat = nullptr, *aOkNeodesilat = nullptr, *aNic = nullptr;
    QTimer *tmGrafikaInicializace = nullptr, *tmGrafikaKroky = nullptr;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void eOdeslat1Click();
    void GrafikaInicializace();
    void GrafikaKrok();
    void GrafikaKonec();
    void VyplnFakta();
    void Dokonci();
    QAction *fNaTlacitku = nullptr;
    bool fSledujeObrazovku = false;
};
