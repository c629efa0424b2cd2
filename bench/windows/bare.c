/* The floor under the Windows build's start-up: a bare Win32 window of the
 * same client size, empty title, nothing else. Built only by
 * `make bench-windows`. */
#include <windows.h>

/* Opens one empty window and pumps its messages until it is destroyed: the loop in wWinMain
   dispatches to this procedure, whose WM_DESTROY branch posts the quit message that ends the loop. */
static LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM w, LPARAM l)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, w, l);
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, PWSTR command_line, int show)
{
    (void)previous;
    (void)command_line;
    WNDCLASSW window_class = {0};
    window_class.lpfnWndProc = window_proc;
    window_class.hInstance = instance;
    window_class.hCursor = LoadCursorW(NULL, (LPCWSTR)IDC_ARROW);
    /* A class background given as a system colour must be its index plus one, so that index 0
       differs from a null brush. */
    window_class.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    window_class.lpszClassName = L"bare";
    RegisterClassW(&window_class);
    RECT frame = {0, 0, 400, 400};
    /* Grows the client rectangle to the outer one; left and top go negative, hence the
       subtractions below. */
    AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
    HWND window = CreateWindowW(L"bare", L"", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                frame.right - frame.left, frame.bottom - frame.top, NULL, NULL,
                                instance, NULL);
    ShowWindow(window, show);
    UpdateWindow(window);
    MSG message;
    /* GetMessageW returns 0 for WM_QUIT but -1 on error, which a plain nonzero test would take for
       a message. */
    while (GetMessageW(&message, NULL, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return (int)message.wParam;
}
