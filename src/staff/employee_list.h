#pragma once
// The employee list: adds an employee (id, name and a note) to
// data\employee.txt when neither the id nor the name is taken, and starts
// the employee's time log. The time clock's "Add Cashier" opens it.
#include "ui/form.h"

#include <string>

class EmployeeList : public ui::Form {
  public:
    EmployeeList();

    static constexpr const char* nameTakenMessage = "This name already exist";
    static constexpr const char* idTakenMessage = "This id already exist";
    static constexpr const char* badNameMessage = "This name can not be used";
    static constexpr const char* badIdMessage = "This id can not be used";

  protected:
    void Form_Load() override;

  private:
    void Command6_Click(); // "Add Employee"
    void Command1_Click(); // "Close"
};

EmployeeList& frmaddemplo();
