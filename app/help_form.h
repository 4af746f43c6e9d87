// The help window: a fixed tool window showing a picture of the help text.
#pragma once

#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/graphic.h"

class THelpForm : public TForm {
 public:
  // The picture is drawn for `dpi`, its owner's.
  THelpForm(TForm &owner, int dpi);

  // The help picture, filling the client area.
  TPaintBox Image1;
};
