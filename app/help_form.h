// The help window: a fixed tool window showing a picture of the help text.
#pragma once

#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/graphic.h"
#include "view/layout.h"

class THelpForm : public TForm {
 public:
  // The picture is drawn for `dpi`, its owner's.
  THelpForm(TForm &owner, int dpi);

  // The help picture, filling the client area.
  TPaintBox Image1;

 private:
  // Sized and drawn again for another DPI, as on a move to another screen.
  void ScaleToDpi(int dpi);
  int dpi_ = BaseDpi;
};
