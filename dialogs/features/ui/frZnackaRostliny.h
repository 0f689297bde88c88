#pragma once
// "Uživatelská značka:": the plan symbol of a plant, a user symbol by its id or the standard
// symbol (0); -1 while the edited elements differ. Picking a symbol and drawing its preview
// belong to the user symbol library, which the start-up connects here; without it only the
// standard symbol can be chosen.
#include <QGroupBox>
#include <cstdint>
#include <functional>

class QAction;
class QPainter;
class QPushButton;

class TZnackaRostlinyFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit TZnackaRostlinyFrame(QWidget *parent = nullptr);

    // The user symbol window in picking mode: true with the picked id, and also when the window
    // closed without a choice after deleting the symbol given: then with 0, the standard symbol.
    using tVyberZnacky = std::function<bool(QWidget *rodic, int16_t &znacka)>;
    // Draws an existing user symbol into the rectangle; false when there is no such symbol.
    using tNahledZnacky = std::function<bool(QPainter &kam, const QRect &obdelnik, int16_t znacka)>;
    static tVyberZnacky NastavVyber(tVyberZnacky vyber);
    static tNahledZnacky NastavNahled(tNahledZnacky nahled);

    int16_t AktZnacka() const { return fZnacka; }
    void NastavZnacku(int16_t znacka);
    void Vybrat();
    void Standardni();

    QWidget *pxZnacka;
    QAction *aVybrat, *aStandardni;
    QPushButton *bVybrat, *bStandardni;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    int16_t fZnacka = 0;
};
