#pragma once

#include "chemistry/slots.h"

#include <QString>

#include <array>

// Fractions of the six end-members (prism_slot order) of the magnetite prism
// (sp_prism_end_members) or of the ulvospinel prism (ti_prism_end_members).
class prism_end_members
{
public:
    static constexpr unsigned slot_count = prism_slot_count;

    virtual ~prism_end_members() = default;

    // True for the magnetite prism, false for the ulvospinel prism.
    virtual bool is_mag_prism() const = 0;

    // Returns the fraction in `index`, or 0.0 for an index above 5.
    double value(unsigned index) const;

    // Returns the upper-case label of `index`, or an empty string for an index above 5.
    QString name(unsigned index) const;

    // Takes the old fraction out of the total, stores `fraction` and adds it to the total.
    // Returns false and changes nothing for an index above 5.
    bool set_value(unsigned index, double fraction);

    double total() const { return total_; }

protected:
    // Six zero fractions and a zero total. The labels need no storage: slots 2 and 3 follow
    // is_mag_prism(), which keeps an object small (a million samples each hold two).
    prism_end_members();
    prism_end_members(const prism_end_members &) = default;
    prism_end_members &operator=(const prism_end_members &) = default;

private:
    std::array<double, slot_count> values_;
    double total_ = 0.0;
};

// The magnetite prism: MgAl2O4, FeAl2O4, MgFe2O4, FeFe2O4, MgCr2O4, FeCr2O4.
class sp_prism_end_members final : public prism_end_members
{
public:
    bool is_mag_prism() const override { return true; }
};

// The ulvospinel prism: MgAl2O4, FeAl2O4, Mg2TiO4, Fe2TiO4, MgCr2O4, FeCr2O4.
class ti_prism_end_members final : public prism_end_members
{
public:
    bool is_mag_prism() const override { return false; }
};
