/*
 * Empties the lines in place and zeroes widths and counts; printtypeset survives, so photochord
 * needn't ask again.
 */
#include "print/camera_clear.h"

namespace print {

void allclear(CameraState& st) {
    for (int i = 0; i < kChordLineCount; ++i) {
        st.rowlines[i].clear();
        st.snaplines[i].clear();
    }
    st.rowwidth = 0;
    st.snapwidth = 0;
    st.pagetext.clear();
    st.snapcount = 0;
    st.rowcount = 0;
}

}  // namespace print
