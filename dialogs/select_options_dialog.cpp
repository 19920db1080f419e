#include "dialogs/select_options_dialog.h"
#include "ui_select_options_dialog.h"

Select_Options_Dialog::Select_Options_Dialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::Select_Options_Dialog)
{
    ui->setupUi(this);
}

Select_Options_Dialog::~Select_Options_Dialog()
{
    delete ui;
}

output_options Select_Options_Dialog::output_flags() const
{
    output_options flags;
    flags.append(ui->no_checkBox->isChecked());
    flags.append(ui->nem_checkbox->isChecked());
    flags.append(ui->n3c4c_checkbox->isChecked());
    flags.append(ui->pem_checkbox->isChecked());
    flags.append(ui->dv_checkbox->isChecked());
    flags.append(ui->dv_sfcheckbox->isChecked());
    return flags;
}

void Select_Options_Dialog::on_buttonBox_accepted()
{
    accept();
}

void Select_Options_Dialog::on_buttonBox_rejected()
{
    reject();
}
