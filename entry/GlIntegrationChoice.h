// GlIntegrationChoice: the program draws no OpenGL, so under X it starts without Qt's GLX
// integration unless the person chose one.
#pragma once

// Made before the application object: when QT_XCB_GL_INTEGRATION is not set, sets it to
// "none" for the application's start (loading GLX and its drivers took about 80 ms and
// 50 MiB of a start under X, for nothing). A setting the person made is left as it is.
// release() takes the setting made here back out of the environment once the platform has
// read it (it does when the first window is made), so programs the person starts from this
// one inherit the person's own environment.
class GlIntegrationChoice
{
public:
    GlIntegrationChoice();
    ~GlIntegrationChoice();
    GlIntegrationChoice(const GlIntegrationChoice &) = delete;
    GlIntegrationChoice &operator=(const GlIntegrationChoice &) = delete;

    // Whether the choice was made here rather than by the person.
    bool madeHere() const { return m_madeHere; }
    // Takes the setting made here back out of the environment; idempotent.
    void release();

private:
    bool m_madeHere = false;
};
