#pragma once
// Mouse tools of the 2D drawing windows: one gesture that does not edit elements (measure a
// distance and a rectangle's area, zoom to a dragged box, pan). A tool is active while a
// button is held on it; the window then ignores commands, scale changes and scrolling. Its
// feedback is the picture part coObsluha.
#include <QString>
#include <qnamespace.h>
#include <cstdint>

class TZobrazeniForm;
class tPlatno;

class tObsluha {
public:
    explicit tObsluha(TZobrazeniForm *rodic);
    virtual ~tObsluha() = default;
    virtual void MouseDown(Qt::MouseButton tlacitko, double x, double y, Qt::KeyboardModifiers shift);
    virtual void MouseMove(Qt::KeyboardModifiers shift, double x, double y);
    virtual void MouseUp(Qt::MouseButton tlacitko, double x, double y, Qt::KeyboardModifiers shift);
    virtual void OnTimer() {}
    virtual bool ChceSouradniceProjektu() const { return true; }
    virtual void Zobraz(tPlatno *Kde) {}
    virtual void NoveSouradnice(double x, double y) {}
    virtual void DejInformace(QString &radek1, QString &radek2) const {
        radek1.clear();
        radek2.clear();
    }
    bool Aktivni = false;
    double LastX = 0, LastY = 0, PrvneX = 0, PrvneY = 0;

protected:
    void VyvolejPrekresleniRodice(int cast);
    TZobrazeniForm *Rodic;
    uint8_t TypOkna = 0;
    uint8_t AktButtons = 0;
};

class tMereniVzdalenosti : public tObsluha {
public:
    using tObsluha::tObsluha;
    void NoveSouradnice(double x, double y) override;
    void DejInformace(QString &radek1, QString &radek2) const override;
    void Zobraz(tPlatno *Kde) override;
    double Delka = 0;
    double Vymera = 0;
};

class tPosunVykresu : public tObsluha {
public:
    using tObsluha::tObsluha;
    void NoveSouradnice(double x, double y) override;
    void OnTimer() override { PosunNyni(); }
    void MouseUp(Qt::MouseButton tlacitko, double x, double y, Qt::KeyboardModifiers shift) override;

private:
    void PosunNyni();
};

class tZmenaMeritka : public tObsluha {
public:
    using tObsluha::tObsluha;
    void NoveSouradnice(double x, double y) override;
    void MouseUp(Qt::MouseButton tlacitko, double x, double y, Qt::KeyboardModifiers shift) override;
    void Zobraz(tPlatno *Kde) override;
};

// Selects the visible, unlocked elements of the window in a dragged rectangle. Dragged to the
// right it takes only elements wholly inside; dragged to the left also those it touches.
class tObsluhaObdelnikovyVyber : public tObsluha {
public:
    using tObsluha::tObsluha;
    void NoveSouradnice(double x, double y) override {
        LastX = x;
        LastY = y;
    }
    void MouseUp(Qt::MouseButton tlacitko, double x, double y, Qt::KeyboardModifiers shift) override;
    void Zobraz(tPlatno *Kde) override;
};
