-- The forms and steps the registers already hold, counted once: from then on the registers'
-- triggers keep the counts.
DELETE FROM vantoris18_formulario_contagem;

INSERT INTO vantoris18_formulario_contagem (CMS, QTDE, REVISADOS)
  SELECT CMS, COUNT(*), COALESCE(SUM(REV19 LIKE BINARY 'OK'), 0) FROM VANTORIS18_FORMULARIO WHERE SIT_REG = 'E' AND CMS IS NOT NULL GROUP BY CMS;

DELETE FROM vantoris_doc_pke_processo_contagem;

INSERT INTO vantoris_doc_pke_processo_contagem (SEM_IDPKE, IDPKE, QTDE)
  SELECT IDPKE IS NULL, COALESCE(IDPKE, 0), COUNT(*) FROM vantoris_doc_pke_processo WHERE SIT_REG = 'E' GROUP BY IDPKE;
