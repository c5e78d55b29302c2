#pragma once

// The look's tables name each entry once, and the C++ constants, the page's
// JSON and its TypeScript types are all made from those names (LookTable).
//
// A list of entries is a macro that hands X(Name, value) for each entry to
// the macro it is given; MIRUTANA_LOOK_CONSTANT makes the constant kName of
// it, and the writers the key "name" (the first letter made small).
#define MIRUTANA_LOOK_CONSTANT(Name, ...) inline constexpr auto k##Name = __VA_ARGS__;

// A struct's fields are a macro that hands X(Type, name) for each field:
// MIRUTANA_LOOK_STRUCT makes the struct of them, an aggregate as any other,
// with eachField, which hands each field's name and value to a visitor.
#define MIRUTANA_LOOK_FIELD(Type, name) Type name{};
#define MIRUTANA_LOOK_VISIT_FIELD(Type, name) visit(#name, value.name);
#define MIRUTANA_LOOK_STRUCT(Name, FIELDS)                                                                             \
    struct Name {                                                                                                      \
        FIELDS(MIRUTANA_LOOK_FIELD)                                                                                    \
        static constexpr const char *kTypeName = #Name;                                                                \
        template <class Visit> friend constexpr void eachField(const Name &value, Visit &&visit) {                     \
            FIELDS(MIRUTANA_LOOK_VISIT_FIELD)                                                                          \
        }                                                                                                              \
    };
