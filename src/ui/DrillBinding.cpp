#include "ui/DrillBinding.h"

#include "app/Drill.h"
#include "ui/Form1.h"

namespace mirutana {

void DrillBinding::bind(Form1 &form, Drill &drill) {
    Drill *d = &drill;
    form.setStartUp([d] { d->StartUp(); });
    QObject::connect(&form, &Form1::command19Clicked, &form, [d](int i) { d->Command19_Click(i); });
    QObject::connect(&form, &Form1::levelClicked, &form, [d](int level, int i) { d->LevelButton_Click(level, i); });
    QObject::connect(&form, &Form1::command18Clicked, &form, [d](int i) { d->Command18_Click(i); });
    QObject::connect(&form, &Form1::command2Clicked, &form, [d](int i) { d->Command2_Click(i); });
    QObject::connect(&form, &Form1::command10Clicked, &form, [d](int i) { d->Command10_Click(i); });
    QObject::connect(&form, &Form1::command6Clicked, &form, [d](int m) { d->Command6_Click(m); });
    QObject::connect(&form, &Form1::command11Clicked, &form, [d](int i) { d->Command11_Click(i); });
    QObject::connect(&form, &Form1::command7Clicked, &form, [d](int i) { d->Command7_Click(i); });
    QObject::connect(&form, &Form1::text1Clicked, &form, [d](int i) { d->Text1_Click(i); });
    QObject::connect(&form, &Form1::picture8Clicked, &form, [d](int i) { d->Picture8_Click(i); });
    QObject::connect(&form, &Form1::command5Clicked, &form, [d](int i) { d->Command5_Click(i); });
    QObject::connect(&form, &Form1::command21Clicked, &form, [d](int i) { d->Command21_Click(i); });
}

} // namespace mirutana
