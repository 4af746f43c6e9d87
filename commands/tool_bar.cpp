// The tool bar's themed background.
#include "app/main_form.h"

void TRunVorlixForm1::ToolBarCustomDraw(TObject *, int Left, int Top, int Right, int Bottom,
                                        bool &) {
  if (!ThemeServices::ThemesEnabled()) return;
  ThemeServices::DrawRebarBackground(ToolBar.Canvas, ToolBar.Handle(), Left, Top, Right, Bottom);
}
