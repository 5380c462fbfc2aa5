"""A speech server for Orca that speaks nothing.

Orca writes every utterance to its debug file before it hands it to its speech server; without an
audio device speech-dispatcher would block Orca's main thread, so the tests choose this server
instead ("speechServerFactory": "silentspeech" in the user settings, this folder on PYTHONPATH).
Orca buffers its debug file; the server flushes it at each utterance, so that a test reading the
file hears each one when it is said.
"""

from orca import debug, speechserver


def flush():
    if debug.debugFile:
        debug.debugFile.flush()


class SpeechServer(speechserver.SpeechServer):

    @staticmethod
    def getFactoryName():
        return "Silent"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        return SpeechServer()

    @staticmethod
    def shutdownActiveServers():
        pass

    def getInfo(self):
        return ["Silent", "silent"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        flush()

    def speakCharacter(self, character, acss=None):
        flush()

    def speakKeyEvent(self, event, acss=None):
        flush()

    def sayAll(self, utteranceIterator, progressCallback):
        for context, _ in utteranceIterator:
            debug.println(debug.LEVEL_INFO, "SPEECH OUTPUT: '" + context.utterance + "'", True)
        flush()

    def stop(self):
        pass

    def shutdown(self):
        pass

    def reset(self, text=None, acss=None):
        pass
