-- @database VANTORIS_DOC

-- The module's registered version, another module and a report no step lists.
INSERT INTO vantoris18_modulo_atversao (CMS, MAIOR, MENOR, REV, CF_ATUA, DT_ATUA, HR_ATUA, SIT_REG) VALUES
 (15, 18, 0, 1, 1, CURDATE(), '08:00:00', 'E');

INSERT INTO VANTORIS18_MODULO (CMS, NOME_MODULO, SIT_REG) VALUES
 (7, 'MORVAN', 'E');

INSERT INTO vantoris_doc_relatorio (cREL, RELATORIO) VALUES (2, 'RELATORIO DE ERROS DO SISTEMA');
