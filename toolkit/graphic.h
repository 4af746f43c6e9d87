// Windowless controls: paint boxes, panels and labels have no window of their own.
// Their form draws them in its own paint, through one off-screen image, and
// hands them the mouse messages that fall on them.
#pragma once

#include <string>

#include "toolkit/canvas.h"
#include "toolkit/control.h"

class TForm;

class TGraphicControl : public TControl {
 public:
  explicit TGraphicControl(TForm &parent);
  ~TGraphicControl() override;
  TGraphicControl(const TGraphicControl &) = delete;
  TGraphicControl &operator=(const TGraphicControl &) = delete;

  void SetBounds(int left, int top, int width, int height) override;
  int Left() const override { return left_; }
  int Top() const override { return top_; }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  int ClientWidth() const { return width_; }
  int ClientHeight() const { return height_; }
  bool Visible() const;
  void Repaint() override;
  TForm &Parent() const { return parent_; }
  bool Contains(int x, int y) const;

  // A message as if sent to the control: mouse messages carry points in its
  // own coordinates, as its form passes them on.
  std::intptr_t Perform(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
  // Draws the control on its form's image, the origin at its top left and
  // the drawing clipped to it.
  virtual void Paint(HDC image) = 0;
  // Whether Paint covers every pixel of the control.
  virtual bool Covers() const { return false; }

 protected:
  virtual void MouseDown(TMouseButton, TShiftState, int, int) {}
  virtual void MouseUp(TMouseButton, TShiftState, int, int) {}

 private:
  TForm &parent_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

class TPaintBox : public TGraphicControl {
 public:
  explicit TPaintBox(TForm &parent);
  ~TPaintBox() override;

  // Drawing between paints goes straight to the screen.
  TCanvas Canvas;
  // Set on the canvas before every paint, with the brush in Color.
  TFont Font;
  TColor Color;
  // The paint handler draws every pixel of the box, so the form need not
  // lay its face under it first.
  bool Opaque = false;

  TNotifyEvent OnPaint;
  // A release is reported to the box the button went down on, wherever the
  // pointer is by then.
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;

  void Paint(HDC image) override;
  bool Covers() const override { return Opaque; }

 protected:
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
};

// A raised one-pixel edge around the button face.
class TPanel : public TGraphicControl {
 public:
  explicit TPanel(TForm &parent) : TGraphicControl(parent) {}

  void Paint(HDC image) override;
  bool Covers() const override { return true; }
};

// One line of text on the parent's face, sized to its text in its font. It
// has no size and shows nothing until it has been given a font: making a
// font costs the system a round trip, and its owner knows which one only
// once it knows the screen.
class TLabel : public TGraphicControl {
 public:
  TLabel(TForm &parent, const std::string &text);
  ~TLabel() override;

  void Paint(HDC image) override;
  // Another font, the label sized to the text in it.
  void SetFont(const TFont &font);

 private:
  std::string text_;
  TFont font_;
  void *fontHandle_ = nullptr;
};
