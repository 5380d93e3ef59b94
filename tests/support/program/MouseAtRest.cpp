#include "MouseAtRest.h"

#include "SyntheticInput.h"

void MouseAtRest::OnTestEnd(const ::testing::TestInfo&)
{
    // End events reach the listeners last-added first: this failure is counted before the
    // result is printed.
    if (HeldMouseButtons() == 0) return;
    ADD_FAILURE() << "the test ended with mouse buttons " << HeldMouseButtons()
                  << " held (MK_ flags): release what it pressed";
    ForgetHeldMouseButtons();
}
