// The GDI wrappers free what they own and put back what they replaced, in the order GDI
// needs: a bitmap still selected into a context cannot be deleted, so a wrong order leaks it
// without any error showing.

#include <gtest/gtest.h>

#include <windows.h>

#include "base/win_gdi.h"
#include "ui/toolkit/bitmap.h"

namespace {

TEST(GdiHandles, ABitmapDCGivesItsBitmapBackSoTheOwnerCanFreeIt) {
  HBITMAP handle = nullptr;
  {
    const setup::UniqueBitmap bitmap(CreateBitmap(4, 4, 1, 32, nullptr));
    ASSERT_TRUE(bitmap);
    handle = bitmap.Get();
    {
      const setup::ui::BitmapDC dc(bitmap.Get());
      ASSERT_NE(dc.Get(), nullptr);
      EXPECT_EQ(GetCurrentObject(dc.Get(), OBJ_BITMAP), bitmap.Get());
    }
    EXPECT_EQ(GetObjectType(handle), static_cast<DWORD>(OBJ_BITMAP)) << "the context does not own the bitmap";
  }
  EXPECT_EQ(GetObjectType(handle), 0u) << "the bitmap is freed with its owner, so it was deselected first";
}

TEST(GdiHandles, ASelectedObjectPutsThePreviousOneBack) {
  const setup::UniqueMemoryDC dc(CreateCompatibleDC(nullptr));
  ASSERT_TRUE(dc);
  const HGDIOBJ original = GetCurrentObject(dc.Get(), OBJ_FONT);
  const setup::UniqueFont font(CreateFontA(-12, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                           DEFAULT_PITCH | FF_DONTCARE, "Tahoma"));
  ASSERT_TRUE(font);
  {
    const setup::SelectedObject selection(dc.Get(), font.Get());
    EXPECT_EQ(GetCurrentObject(dc.Get(), OBJ_FONT), font.Get());
  }
  EXPECT_EQ(GetCurrentObject(dc.Get(), OBJ_FONT), original);
}

}  // namespace
