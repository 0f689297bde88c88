#pragma once
#include <QString>

// What the north arrow and the scale bar ask of the print layout they lie on: the scale and
// the turn of its largest plan area (the layout lives above the elements in the build and
// implements this).
class IRozvrzeniProAnotace {
public:
    virtual ~IRozvrzeniProAnotace() = default;
    // The scale denominator of the largest plan area; 0 without one.
    virtual double DejMeritkoNejvetsiOblasti() const = 0;
    // The turn of the largest plan area that a north arrow follows, radians.
    virtual double DejUhelOtoceniProSeverkuRad() const = 0;
    // What a new title block on the layout fills in: the standard paper format the sheet
    // needs ("A3"; empty when none holds it) and the scale denominator of its largest plan
    // area (0 without one).
    virtual QString DejFormatPapiru() const { return {}; }
    virtual double DejMeritkoPlanu() const { return 0; }
};
